#pragma once

/// What the ready-made screens hand to each other during a run. It is never saved.
struct CacheData {
    /// Every run starts from the values below.
    static CacheData& Entity();

    void Refresh() { *this = CacheData(); }

    /// The last stage was cleared.
    bool IsClear = false;
    bool IsNewRecored = false;
    int StageNo = 1;
    float CurrentScore = 0;
};
