#pragma once
// Scripture data put into dialog controls: the list of alternate chapter names and the list of
// the 30 Juz.

class TMavListView;

// Replaces the view's rows with one row per alternate name, in table order: the chapter number
// and "name [meaning]"; each row's data is the chapter number.
void FillAltNameList(TMavListView* View);

// Replaces the view's rows with the 30 Juz in order: number, name and verse count; each row's
// data is the VerseKey of the Juz's first verse (RefToNumber, so 2001 for 2:1).
void FillJuzList(TMavListView* View);
