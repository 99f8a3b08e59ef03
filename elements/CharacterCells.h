#pragma once
// The characters palette's cells: what each shows and the reference it
// writes, in grid order (row by row from the top left, six to a row), with
// each cell's number in the palette's control array.
#include <QString>
#include <array>

namespace elements {

struct SpecialCharacter {
    QString shown;
    QString entity;
    int index; // the cell's number; the last row runs 89, 88, 87, 86, 84, 85
};

inline constexpr int kSpecialColumns = 6;
inline constexpr int kSpecialRows = 15;

const std::array<SpecialCharacter, kSpecialColumns * kSpecialRows>& specialCharacters();

// The cell with that number; nullptr for a number no cell has.
const SpecialCharacter* specialCharacter(int index);

} // namespace elements
