// The chapter table: one row per chapter, 1..114. The line offsets count one heading line per
// chapter before its verse lines.
#include "scripture/tables/chaptertable.h"

// clang-format off
const TChapterTable ChapterTable = {{
    {"Al-Fatiha", "Fatiha", "The Opening", "0", "7", "0"},  // 1
    {"Al-Baqara", "Baqara", "The Cow", "1", "286", "8"},  // 2
    {"Aal-E-Imran", "Imran", "The Family of Imran", "1", "200", "295"},  // 3
    {"An-Nisa", "Nisa", "Women", "1", "176", "496"},  // 4
    {"Al-Maeda", "Maeda", "The Table, The Table Spread", "1", "120", "673"},  // 5
    {"Al-Anaam", "Anaam", "Cattle, Livestock", "0", "165", "794"},  // 6
    {"Al-Araf", "Araf", "The Heights", "0", "206", "960"},  // 7
    {"Al-Anfal", "Anfal", "Spoils of War, Booty", "1", "75", "1167"},  // 8
    {"At-Tawba", "Tawba", "Repentance, Dispensation", "1", "129", "1243"},  // 9
    {"Yunus", "Yunus", "Jonah", "0", "109", "1373"},  // 10
    {"Hud", "Hud", "Hud", "0", "123", "1483"},  // 11
    {"Yusuf", "Yusuf", "Joseph", "0", "111", "1607"},  // 12
    {"Ar-Rad", "Rad", "The Thunder", "0", "43", "1719"},  // 13
    {"Ibrahim", "Ibrahim", "Abraham", "0", "52", "1763"},  // 14
    {"Al-Hijr", "Hijr", "Al-Hijr, Stoneland, Rocky City", "0", "99", "1816"},  // 15
    {"An-Nahl", "Nahl", "The Bee", "0", "128", "1916"},  // 16
    {"Al-Isra", "Isra", "Isra, The Night Journey, Children of Israel", "0", "111", "2045"},  // 17
    {"Al-Kahf", "Kahf", "The Cave", "0", "110", "2157"},  // 18
    {"Maryam", "Maryam", "Mary", "0", "98", "2268"},  // 19
    {"Ta-Ha", "Ta-Ha", "Mystic letters Ta-Ha", "0", "135", "2367"},  // 20
    {"Al-Anbiya", "Anbiya", "The Prophets", "0", "112", "2503"},  // 21
    {"Al-Hajj", "Hajj", "The Pilgrimage", "1", "78", "2616"},  // 22
    {"Al-Mumenoon", "Mumenoon", "The Believers", "0", "118", "2695"},  // 23
    {"An-Noor", "Noor", "The Light", "1", "64", "2814"},  // 24
    {"Al-Furqan", "Furqan", "The Criterion, The Standard", "0", "77", "2879"},  // 25
    {"Ash-Shuara", "Shuara", "The Poets", "0", "227", "2957"},  // 26
    {"An-Naml", "Naml", "The Ant, The Ants", "0", "93", "3185"},  // 27
    {"Al-Qasas", "Qasas", "The Story, Stories", "0", "88", "3279"},  // 28
    {"Al-Ankaboot", "Ankaboot", "The Spider", "0", "69", "3368"},  // 29
    {"Ar-Room", "Room", "The Romans, The Byzantines", "0", "60", "3438"},  // 30
    {"Luqman", "Luqman", "Luqman", "0", "34", "3499"},  // 31
    {"As-Sajda", "Sajda", "The Prostration, Worship, Adoration", "0", "30", "3534"},  // 32
    {"Al-Ahzab", "Ahzab", "The Clans, the Coalition, the Combined Forces", "1", "73", "3565"},  // 33
    {"Saba", "Saba", "Saba, Sheba", "0", "54", "3639"},  // 34
    {"Fatir", "Fatir", "The Angels, Originator", "0", "45", "3694"},  // 35
    {"Ya-Seen", "Seen", "Ya-Seen", "0", "83", "3740"},  // 36
    {"As-Saaffat", "Saaffat", "Those who set the Ranks, Drawn Up in Ranks", "0", "182", "3824"},  // 37
    {"Sad", "Sad", "The Letter Sad", "0", "88", "4007"},  // 38
    {"Az-Zumar", "Zumar", "The Troops, Throngs", "0", "75", "4096"},  // 39
    {"Al-Ghafir", "Ghafir", "The Forgiver [God]", "0", "85", "4172"},  // 40
    {"Fussilat", "Fussilat", "Explained in Detail", "0", "54", "4258"},  // 41
    {"Ash-Shura", "Shura", "Council, Consultation", "0", "53", "4313"},  // 42
    {"Az-Zukhruf", "Zukhruf", "Ornaments of Gold, Luxury", "0", "89", "4367"},  // 43
    {"Ad-Dukhan", "Dukhan", "Smoke", "0", "59", "4457"},  // 44
    {"Al-Jathiya", "Jathiya", "Crouching", "0", "37", "4517"},  // 45
    {"Al-Ahqaf", "Ahqaf", "The Wind-curved Sandhills, The Dunes", "0", "35", "4555"},  // 46
    {"Muhammad", "Muhammad", "Muhammad", "1", "38", "4591"},  // 47
    {"Al-Fath", "Fath", "Victory, Conquest", "1", "29", "4630"},  // 48
    {"Al-Hujraat", "Hujraat", "The Private Apartments, The Inner Apartments", "1", "18", "4660"},  // 49
    {"Qaf", "Qaf", "The letter Qaf", "0", "45", "4679"},  // 50
    {"Adh-Dhariyat", "Dhariyat", "The Winnowing winds", "0", "60", "4725"},  // 51
    {"At-Tur", "Tur", "The Mount", "0", "49", "4786"},  // 52
    {"An-Najm", "Najm", "The Star", "0", "62", "4836"},  // 53
    {"Al-Qamar", "Qamar", "The Moon", "0", "55", "4899"},  // 54
    {"Ar-Rahman", "Rahman", "The Beneficent, The Mercy Giving", "0", "78", "4955"},  // 55
    {"Al-Waqia", "Waqia", "The Event, The Inevitable", "0", "96", "5034"},  // 56
    {"Al-Hadid", "Hadid", "The Iron", "1", "29", "5131"},  // 57
    {"Al-Mujadila", "Mujadila", "She that Disputeth, The Pleading Woman", "1", "22", "5161"},  // 58
    {"Al-Hashr", "Hashr", "Exile, Banishment", "1", "24", "5184"},  // 59
    {"Al-Mumtahina", "Mumtahina", "She that is to be Examined, Examining Her", "1", "13", "5209"},  // 60
    {"As-Saff", "Aaff", "The Ranks, Battle Array", "1", "14", "5223"},  // 61
    {"Al-Jumua", "Jumua", "The Congregation, Friday", "1", "11", "5238"},  // 62
    {"Al-Munafiqoon", "Munafiqoon", "The Hypocrites", "1", "11", "5250"},  // 63
    {"At-Taghabun", "Taghabun", "Mutual Disillusion, Haggling", "0", "18", "5262"},  // 64
    {"At-Talaq", "Talaq", "Divorce", "1", "12", "5281"},  // 65
    {"At-Tahrim", "Tahrim", "Banning, Prohibition", "1", "12", "5294"},  // 66
    {"Al-Mulk", "Mulk", "The Sovereignty, Control, Dominion", "0", "30", "5307"},  // 67
    {"Al-Qalam", "Qalam", "The Pen", "0", "52", "5338"},  // 68
    {"Al-Haaqqa", "Haaqqa", "The Reality", "0", "52", "5391"},  // 69
    {"Al-Maarij", "Maarij", "The Ascending Stairways", "0", "44", "5444"},  // 70
    {"Nooh", "Nooh", "Noah", "0", "28", "5489"},  // 71
    {"Al-Jinn", "Jinn", "The Jinn", "0", "28", "5518"},  // 72
    {"Al-Muzzammil", "Muzzammil", "The Enshrouded One, Bundled Up", "0", "20", "5547"},  // 73
    {"Al-Muddaththir", "Muddaththir", "The Cloaked one, The Man Wearing a Cloak", "0", "56", "5568"},  // 74
    {"Al-Qiyama", "Qiyama", "The rising of The dead, resurrection", "0", "40", "5625"},  // 75
    {"Al-Insan", "Insan", "Man", "0", "31", "5666"},  // 76
    {"Al-Mursalat", "Mursalat", "The Emissaries, Winds Sent Forth", "0", "50", "5698"},  // 77
    {"an-Naba", "Naba", "The Tidings, The Announcement", "0", "40", "5749"},  // 78
    {"an-Naziat", "Naziat", "Those who Drag Forth, Soul-Snatchers", "0", "46", "5790"},  // 79
    {"Abasa", "Abasa", "He Frowned", "0", "42", "5837"},  // 80
    {"At-Takwir", "Takwir", "The overthrowing", "0", "29", "5880"},  // 81
    {"Al-Infitar", "Infitar", "The Cleaving, Bursting Apart", "0", "19", "5910"},  // 82
    {"Al-Mutaffifin", "Mutaffifin", "Defrauding, The Cheats, Cheating", "0", "36", "5930"},  // 83
    {"Al-Inshiqaq", "Inshiqaq", "The Sundering, Splitting Open", "0", "25", "5967"},  // 84
    {"Al-Burooj", "Burooj", "The Zodiacal Signs, The Constellations", "0", "22", "5993"},  // 85
    {"At-Tariq", "Tariq", "The Morning Star, The Nightcomer", "0", "17", "6016"},  // 86
    {"Al-Ala", "Ala", "The Most High, Glory to your Lord in The Highest", "0", "19", "6034"},  // 87
    {"Al-Ghashiya", "Ghashiya", "The Overwhelming, The Pall", "0", "26", "6054"},  // 88
    {"Al-Fajr", "Fajr", "The Dawn, Daybreak", "0", "30", "6081"},  // 89
    {"Al-Balad", "Balad", "The City, This Countryside", "0", "20", "6112"},  // 90
    {"Ash-Shams", "Shams", "The Sun", "0", "15", "6133"},  // 91
    {"Al-Lail", "Lail", "The Night", "0", "21", "6149"},  // 92
    {"Ad-Dhuha", "Dhuha", "The Morning Hours, Morning Bright", "0", "11", "6171"},  // 93
    {"Al-Inshirah", "Inshirah", "Solace, Consolation, Relief", "0", "8", "6183"},  // 94
    {"At-Tin", "Tin", "The Fig, The Figtree", "0", "8", "6192"},  // 95
    {"Al-Alaq", "Alaq", "The Clot, Read", "0", "19", "6201"},  // 96
    {"Al-Qadr", "Qadr", "Power, Fate", "0", "5", "6221"},  // 97
    {"Al-Bayyina", "Bayyina", "The Clear Proof, Evidence", "1", "8", "6227"},  // 98
    {"Az-Zalzala", "Zalzala", "The Earthquake", "0", "8", "6236"},  // 99
    {"Al-Adiyat", "Adiyat", "The Courser, The Chargers", "0", "11", "6245"},  // 100
    {"Al-Qaria", "Qaria", "The Calamity, The Stunning Blow, The Disaster", "0", "11", "6257"},  // 101
    {"At-Takathur", "Takathur", "Rivalry in World Increase, Competition", "0", "8", "6269"},  // 102
    {"Al-Asr", "Asr", "The Declining Day, Eventide, The Epoch", "0", "3", "6278"},  // 103
    {"Al-Humaza", "Humaza", "The Traducer, The Gossipmonger", "0", "9", "6282"},  // 104
    {"Al-Fil", "Fil", "The Elephant", "0", "5", "6292"},  // 105
    {"Quraish", "Quraish", "Winter, Quraysh", "0", "4", "6298"},  // 106
    {"Al-Maun", "Maun", "Small Kindnesses, Almsgiving, Have you Seen", "0", "7", "6303"},  // 107
    {"Al-KauTher", "KauTher", "Abundance, Plenty", "0", "3", "6311"},  // 108
    {"Al-Kafiroon", "Kafiroon", "The Disbelievers, Atheists", "0", "6", "6315"},  // 109
    {"An-Nasr", "Nasr", "Succour, Divine Support", "1", "3", "6322"},  // 110
    {"Al-Masadd", "Masadd", "Palm Fibre, The Flame", "0", "5", "6326"},  // 111
    {"Al-Ikhlas", "Ikhlas", "Sincerity", "0", "4", "6332"},  // 112
    {"Al-Falaq", "Falaq", "The Daybreak, Dawn", "0", "5", "6337"},  // 113
    {"An-Nas", "Nas", "Mankind", "0", "6", "6343"},  // 114
}};
// clang-format on

const TTextList<0, 1> RevelationPlaces = {{"Makka", "Medina"}};
