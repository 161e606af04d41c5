#pragma once

#include "engine/scene/fields.h"

/// A table of texts as a data asset.
struct ExcelData {
    struct RowData {
        List<std::string> DataList;
        RECORD(DataList)
    };

    /// Throws std::out_of_range if a row has no such column.
    std::vector<std::string> GetColumnDataList(int columnNo) const {
        std::vector<std::string> column;
        for (const RowData& row : RowDataList) column.push_back(row.DataList.at(static_cast<size_t>(columnNo)));
        return column;
    }

    List<RowData> RowDataList;
    RECORD(RowDataList)
};
