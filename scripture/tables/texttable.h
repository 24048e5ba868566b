#pragma once
// Constant text lists and tables. Every cell is a text (numbers included) and every read checks
// its row and column against the declared bounds, raising ERangeError outside them.
#include <cstdint>
#include <string>
#include <string_view>

#include "scripture/tables/boundedarray.h"

// Texts indexed Low..High.
template <int32_t Low, int32_t High>
struct TTextList {
  using Bounds = TBoundedArray<std::string_view, Low, High>;
  static constexpr int32_t LowBound = Low;
  static constexpr int32_t HighBound = High;

  std::string operator[](int64_t i) const { return std::string(items[Bounds::Offset(i)]); }

  std::string_view items[Bounds::Count];
};

// Rows indexed FirstRow..LastRow, each of Columns texts indexed 0..Columns - 1.
template <int32_t FirstRow, int32_t LastRow, int32_t Columns>
struct TTextTable {
  using RowBounds = TBoundedArray<std::string_view, FirstRow, LastRow>;
  using ColumnBounds = TBoundedArray<std::string_view, 0, Columns - 1>;
  static constexpr int32_t LowRow = FirstRow;
  static constexpr int32_t HighRow = LastRow;
  static constexpr int32_t ColumnCount = Columns;

  std::string Cell(int64_t row, int64_t column) const {
    return std::string(cells[RowBounds::Offset(row)][ColumnBounds::Offset(column)]);
  }

  std::string_view cells[RowBounds::Count][Columns];
};
