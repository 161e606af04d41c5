#!/usr/bin/env bash
# Fails if a script reads an item of a list field at a fixed place, as `enermies[1]`, `at(1)`, `front()` or `back()`,
# but its `List` declares fewer items than that needs: a template that gave too few would then be met in play, not
# refused as it loads.
set -euo pipefail
cd "$(dirname "$0")/../src/stages"

perl -0777 -ne '
    while (/^\s+List<(?:[^;]*?)(?:,\s*(\d+))?>\s+(\w+)\s*;/mg) {
        my ($fewest, $name) = ($1 // 0, $2);
        my $needed = 0;
        my $body = $_;
        while ($body =~ /\b\Q$name\E\s*(?:\[\s*(\d+)\s*\]|\.at\(\s*(\d+)\s*\))/g) {
            my $place = ($1 // $2) + 1;
            $needed = $place if $place > $needed;
        }
        $needed = 1 if !$needed && $body =~ /\b\Q$name\E\s*\.(?:front|back)\(\)/;
        if ($needed > $fewest) {
            print STDERR "$ARGV: \"$name\" is read as if it had $needed items, but its List declares $fewest\n";
            $failed = 1;
        }
    }
    END { exit($failed ? 1 : 0) }
' $(grep -rl 'List<' --include='*.cpp' --include='*.h' .)
