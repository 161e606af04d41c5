// Keeps a target valid while its folders hold no source.
