/*
 * Assembles the welcome page as one HTML string from fixed text and a header. BuildWelcomePage
 * collects the pieces in a local TPageText, and their order is the order of the markup, so none
 * can move without breaking the nesting of the tags. The highlight scheme is read from the global
 * Settings at each call; a string returned earlier keeps the scheme it was built with.
 */
#include "reader/pages/welcomepage.h"

#include "reader/colorschemes.h"
#include "reader/pages/pagetext.h"
#include "reader/settings.h"

// The compiler joins these literals with nothing between them, so a piece that breaks off inside a
// sentence has to end with its own space, as "Archangel " does.
const char IntroHTML[] =
    "<FONT FACE=\"Verdana\" SIZE=2><BR><BR>"
    "Brevanor was written by the Brevanor developers at Orvalune<BR>"
    "\r\n"
    "English Translation by Marvendi<BR><BR><BR>"
    "<B>The Holy Qur'an</B><BR><BR>"
    "The Holy Qur'an is the message of Allah to all mankind, brought down by the Archangel "
    "Jibreel to the Prophet Muhammad (peace be upon him).<BR><BR>"
    "It was not sent down all at once but in parts, over a span of about 23 years that began in "
    "610 A.D.: the Prophet was 40 years old when the revelation began and 63 when it was "
    "complete.<BR><BR>"
    "The message came in the Arabic language. Beside the Arabic text, this program holds the "
    "complete English translation by Marvendi. The 114 chapters are listed in the Navigator on "
    "the left; click a chapter to open it.<BR><BR>"
    "<B>A note on the word <I>\"Translation\"</I></B><BR><BR>"
    "The word translation is used loosely in this program. No translation can match the Arabic "
    "word for word, so wherever you read \"translation\" here, please take it to mean "
    "\"meaning of\".<BR><BR>"
    "<B>Distributing this Software</B><BR><BR>"
    "You are free to pass this software on to others, but you may not charge for it, modify it "
    "or reverse-engineer it <I>(legally)</I>. Neither the author nor Orvalune can be held "
    "responsible for any errors, omissions or faults in it <I>(though I have worked very hard "
    "to prevent this)</I>.<BR><BR>"
    "With kind regards, the author of Brevanor<BR><BR>"
    "Wassalaamu Alaikum wa Rahmatullahi wa Barakaatuh<BR>"
    "<I>(May Allah's peace and blessings be with you)</I><BR>";

std::string BuildWelcomePage() {
  TPageText page;
  page.AddFrame();
  page.Add(BuildHeaderHTML(Settings.ColorWordHL, "Welcome to Brevanor 1.6", ""));
  // These three pieces close the cell and row, the table and the centring that are still open
  // here; without them the introduction would become part of the centred header table.
  page.Add("</TD></TR>");
  page.Add("</TABLE>");
  page.Add("</CENTER>");
  page.Add(IntroHTML);
  return page.Text();
}
