// What the user is told about an outside file that every reader can meet: written once, so
// that each box says it alike.
#pragma once

namespace orved {

inline constexpr char kTextFileNotFound[] = "Файл не найден !";
inline constexpr char kTextFileEmpty[] = "Файл пуст.";

}  // namespace orved
