#pragma once
// What the welcome page and the chapter pages share: the text is a list of lines, each followed
// by CR LF (the last one too), opened by the same five-line frame.
#include <string>

// The pages' background, ColorToHTML of $E0EBEB.
inline constexpr char PageBackground[] = "#EBEBE0";

// Collects a page's text line by line.
class TPageText {
 public:
  void Reserve(size_t bytes) { text_.reserve(bytes); }
  void Add(const std::string& line) {
    text_ += line;
    text_ += "\r\n";
  }
  // The frame: the body, a centred table and the open cell the header goes in.
  void AddFrame();
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// The highlight colour of the current settings as the pages write it ("#797900" under Gold).
std::string PageHighlightHTML();
