#pragma once
// An ordered list of 8-bit texts with the runtime's whole-text rules: setting the text splits it
// at CR LF, a lone CR or a lone LF (a line end at the very end adds no empty line; a character of
// code 0 ends the text); reading it joins every line followed by CR LF.
#include <string>
#include <vector>

namespace rtl {

class TStringList {
 public:
  TStringList() = default;

  int Count() const { return static_cast<int>(items_.size()); }
  // Index outside 0..Count-1 raises EListError "List index out of bounds (<index>)".
  const std::string& Strings(int index) const;
  void SetString(int index, const std::string& s);
  const std::string& operator[](int index) const { return Strings(index); }

  int Add(const std::string& s);
  void Insert(int index, const std::string& s);
  void Delete(int index);
  void Clear() { items_.clear(); }
  // Index of the first item equal to S, ignoring ASCII case; -1 when none.
  int IndexOf(const std::string& s) const;

  std::string Text() const;
  void SetText(const std::string& text);

  const std::vector<std::string>& Items() const { return items_; }

 private:
  void Check(int index) const;
  std::vector<std::string> items_;
};

}  // namespace rtl
