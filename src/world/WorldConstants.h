/*
 * Gives the tile world its integer codes as compile-time constants, so other code can use them as
 * array bounds and case labels: TmxMap sizes its layers with the grid counts, and stepOf, restPose
 * and tankOf switch on directions and vehicles. A number has meaning only within its family, since
 * the same value turns up in several of them. Some families are also read by range or by
 * arithmetic, such as the vehicle poses and the story characters, so their order and lack of gaps
 * matter as much as the single values.
 */
#pragma once
#include <cstdint>

// The codes of the tile world: the grid and its directions, what a creature
// does, the areas, the vehicles, and the people who stand on the grid with the
// speakers who share their numbers. They are part of the game's one table of
// codes (engine/SharedConstants.h includes this file, and all it says of the
// table holds here); they live below the game object so the tile world can
// read them.

namespace sv {
// Being inline, the namespace lets code in sv write NORTH or TOTALTILEROW without a qualifier, as
// TmxReader.h and VehicleCells.h do. The names therefore also compete with everything else
// declared directly in sv.
inline namespace sharedConstants {

// Grid and creatures: pixels of a map tile, rows x columns of every area,
// the longest walking path and the creature slots (slot 0 is the player).
inline constexpr std::int32_t TILEWIDTH = 64;
// Equal to the width, so a driving step of 64 px is one tile both along a row and along a column.
// With the frame counts of moveFrames that is 8, 16 or 32 px a frame for 8, 4 or 2 frames. A whole
// area measures 60 x 64 = 3840 by 30 x 64 = 1920 px.
inline constexpr std::int32_t TILEHEIGHT = 64;
// The bound of the first index, as layers are [row][column]: valid rows are 0 to 29. Swapping the
// two indices would still compile, but would run past the array for any column above 29.
inline constexpr std::int32_t TOTALTILEROW = 30;
// The bound of the second index, 0 to 59. Together with the row count it fixes what a map file
// must give, 30 x 60 = 1800 ids a layer, so raising either count makes the reader refuse files
// that only hold the present size.
inline constexpr std::int32_t TOTALTILECOL = 60;
// Equal to the column count only in value; neither is derived from the other, so a change to the
// grid does not carry over to paths.
inline constexpr std::int32_t TOTALPATH = 60;
// Slots run from 0 to 24, and markable scans them all to find who owns a mark. A taxi takes three
// slots in a row, from its head to head + 2, so its head can be in slot 22 at the latest.
inline constexpr std::int32_t TOTALCREATURE = 25;

// Directions: the four main ones clockwise from north, then the diagonals
// clockwise from north-east. The on-screen direction buttons use 1-4.
inline constexpr std::int32_t NORTH = 1;
// Rows grow southward and columns eastward, so stepOf gives north a dy of -1 and east a dx of 1. A
// thing facing east at column 10 has column 9 one tile behind it.
inline constexpr std::int32_t EAST = 2;
inline constexpr std::int32_t SOUTH = 3;
inline constexpr std::int32_t WEST = 4;
// The diagonals have no case in stepOf: they give a zero step and a null word. For them behind()
// leaves the tile as it was, and a caller that uses the word must first check it for null.
inline constexpr std::int32_t NORTHEAST = 5;
inline constexpr std::int32_t SOUTHEAST = 6;
inline constexpr std::int32_t SOUTHWEST = 7;
inline constexpr std::int32_t NORTHWEST = 8;

// Creature actions (a slot's `action`); 0 is standing.
inline constexpr std::int32_t ANIMWALK = 1;
inline constexpr std::int32_t ANIMWAIT = 2;
inline constexpr std::int32_t ANIMWORK = 3;
inline constexpr std::int32_t ANIMDANCE1 = 7;
inline constexpr std::int32_t ANIMDANCE2 = 8;
inline constexpr std::int32_t ANIMSLEEP = 9;
inline constexpr std::int32_t ANIMMASSAGE = 10;
inline constexpr std::int32_t ANIMPOSE1 = 11;
inline constexpr std::int32_t ANIMPOSE2 = 12;
inline constexpr std::int32_t ANIMPOSE3 = 13;
inline constexpr std::int32_t ANIMPOSE4 = 14;
inline constexpr std::int32_t ANIMMOVE = 15;
// The first of the four vehicle poses, which isVehiclePose recognises by the range 16 to 19. They
// have to stay next to each other, and no other action may be numbered between them.
inline constexpr std::int32_t ANIMSCOOTER = 16;
inline constexpr std::int32_t ANIMSMALLCAR = 17;
inline constexpr std::int32_t ANIMSEDANCAR = 18;
inline constexpr std::int32_t ANIMLUXCAR = 19;
// Just outside the range of isVehiclePose, so a taxi's pose does not count as that of a ridden
// vehicle.
inline constexpr std::int32_t ANIMTAXI = 20;
inline constexpr std::int32_t ANIMTURN = 21;
inline constexpr std::int32_t ANIMPUNCH = 22;
inline constexpr std::int32_t ANIMHIT = 23;

// Districts. A `building` value below BBEACHRESORT means outdoors in one of these.
inline constexpr std::int32_t SVSTAR = 201;
// District codes overlap with the speakers: 201 is both SVSTAR and NPCINFO. Which one is meant
// depends on the field that holds the number.
inline constexpr std::int32_t SVOLD = 202;
inline constexpr std::int32_t SVCOVE = 203;
inline constexpr std::int32_t SVSUBURB = 204;
inline constexpr std::int32_t SVPARK = 205;
inline constexpr std::int32_t SVFOREST = 206;
inline constexpr std::int32_t SVDOWNTOWN = 207;
inline constexpr std::int32_t SVMETRO = 208;
inline constexpr std::int32_t SVPORT = 209;

// Buildings, district by district: 1001-1014 SVSTAR, 1015-1026 SVOLD, 1027-1031
// SVCOVE, 1032-1034 SVSUBURB, 1035-1053 SVPARK, 1054 SVFOREST, 1055-1058
// SVDOWNTOWN, 1059-1070 SVMETRO, 1071-1074 SVPORT; then the museum (SVMETRO)
// and the bakery (SVOLD).
inline constexpr std::int32_t BBEACHRESORT = 1001;
// The outdoor test compares with the lowest building code, so 209 is outdoors and 1002 indoors. A
// building numbered below 1001 would be taken for a district.
inline constexpr std::int32_t BHOTEL = 1002;
inline constexpr std::int32_t BFASTFOODSTAR = 1003;
inline constexpr std::int32_t BBOUTIQUE = 1004;
inline constexpr std::int32_t BSHOESHOP = 1005;
inline constexpr std::int32_t BCLOTHSHOP = 1006;
inline constexpr std::int32_t BJEWELLERY = 1007;
inline constexpr std::int32_t BCOSMETIC = 1008;
inline constexpr std::int32_t BBISTRO = 1009;
inline constexpr std::int32_t BCINEMA = 1010;
inline constexpr std::int32_t BTHEATRE = 1011;
inline constexpr std::int32_t BHYPERMARKET = 1012;
inline constexpr std::int32_t BGASSTATION = 1013;
inline constexpr std::int32_t BBUSSTAR = 1014;
// The district runs follow each other without a free number: 1014 ends SVSTAR and 1015 starts
// SVOLD. A building can't be added inside a run without renumbering those after it.
inline constexpr std::int32_t BFLATOLDA = 1015;
inline constexpr std::int32_t BFLATOLDB = 1016;
inline constexpr std::int32_t BFASTFOODOLD = 1017;
inline constexpr std::int32_t BCAKESHOP = 1018;
inline constexpr std::int32_t BDINER = 1019;
inline constexpr std::int32_t B24HOURSHOP = 1020;
inline constexpr std::int32_t BBARBERSHOP = 1021;
inline constexpr std::int32_t BPAWNSHOP = 1022;
inline constexpr std::int32_t BCARSHOP = 1023;
inline constexpr std::int32_t BMOTORSHOP = 1024;
inline constexpr std::int32_t BWORKSHOP = 1025;
inline constexpr std::int32_t BBUSOLD = 1026;
inline constexpr std::int32_t BCHURCH = 1027;
inline constexpr std::int32_t BCEMETERY = 1028;
inline constexpr std::int32_t BASYLUM = 1029;
inline constexpr std::int32_t BLIGHTHOUSE = 1030;
inline constexpr std::int32_t BFLATCOVE = 1031;
inline constexpr std::int32_t BSUBURBHOUSE = 1032;
inline constexpr std::int32_t BBEACHHOUSE = 1033;
inline constexpr std::int32_t BBUSSUBURB = 1034;
inline constexpr std::int32_t BDANCECLUB = 1035;
inline constexpr std::int32_t BBAR = 1036;
inline constexpr std::int32_t BSPA = 1037;
inline constexpr std::int32_t BYOGACLUB = 1038;
inline constexpr std::int32_t BGYMCLUB = 1039;
inline constexpr std::int32_t BMARTIALCLUB = 1040;
inline constexpr std::int32_t BCLINIC = 1041;
inline constexpr std::int32_t BPHARMACY = 1042;
inline constexpr std::int32_t BHIGHSCHOOL = 1043;
inline constexpr std::int32_t BBUSINESSSCHOOL = 1044;
inline constexpr std::int32_t BLAWSCHOOL = 1045;
inline constexpr std::int32_t BARTSCHOOL = 1046;
inline constexpr std::int32_t BTECHSCHOOL = 1047;
inline constexpr std::int32_t BFASTFOODPARK = 1048;
inline constexpr std::int32_t BBOOKSHOP = 1049;
inline constexpr std::int32_t BINTERNETCAFE = 1050;
inline constexpr std::int32_t BCOMPUTERSHOP = 1051;
inline constexpr std::int32_t BAPARTMENT = 1052;
inline constexpr std::int32_t BBUSPARK = 1053;
inline constexpr std::int32_t BCAMPSITE = 1054;
inline constexpr std::int32_t BTOWNHOUSEA = 1055;
inline constexpr std::int32_t BTOWNHOUSEB = 1056;
inline constexpr std::int32_t BCONDOMINIUM = 1057;
inline constexpr std::int32_t BBUSDOWNTOWN = 1058;
inline constexpr std::int32_t BADAGENCY = 1059;
inline constexpr std::int32_t BLAWFIRM = 1060;
inline constexpr std::int32_t BNEWSPAPER = 1061;
inline constexpr std::int32_t BMODELAGENCY = 1062;
inline constexpr std::int32_t BFASHIONFIRM = 1063;
inline constexpr std::int32_t BBANK = 1064;
inline constexpr std::int32_t BMUTUALFIRM = 1065;
inline constexpr std::int32_t BFASTFOODMETRO = 1066;
inline constexpr std::int32_t BSUSHI = 1067;
inline constexpr std::int32_t BCITYHALL = 1068;
inline constexpr std::int32_t BLIBRARY = 1069;
inline constexpr std::int32_t BBUSMETRO = 1070;
inline constexpr std::int32_t BHOSPITAL = 1071;
inline constexpr std::int32_t BPOLICE = 1072;
inline constexpr std::int32_t BPORT = 1073;
inline constexpr std::int32_t BFERRY = 1074;
// This code and the next lie outside their districts' runs, so a district found by range needs a
// case for each. An open test such as "1071 and above" for SVPORT would wrongly take in both.
inline constexpr std::int32_t UMUSEUM = 1075;
inline constexpr std::int32_t BBAKERY = 1076;

// Transport (`vehicleUsed`; 0 on foot, WALK and BUS never stored; 3 is free).
inline constexpr std::int32_t TRANSWALK = 1;
// Like 0 and 1, this falls to the default of restPose and tankOf: the pose is 0, standing, and the
// tank has a null fuel member and zero amounts. The member pointer has to be checked before it is
// used on a player.
inline constexpr std::int32_t TRANSBUS = 2;
// The vehicle codes 4 to 7 run in the same order as the poses 16 to 19, but restPose maps them
// case by case and doesn't rely on the distance of 12. The scooter is the one vehicle for which
// isCar is false.
inline constexpr std::int32_t TRANSSCOOTER = 4;
inline constexpr std::int32_t TRANSSMALLCAR = 5;
inline constexpr std::int32_t TRANSSEDANCAR = 6;
inline constexpr std::int32_t TRANSLUXURYCAR = 7;

// Full tank of each vehicle in fuel units.
inline constexpr std::int32_t SCOOTERMAXFUEL = 5000;
// At 2 units a tile a full tank lasts 40000 / 2 = 20000 tiles. The other two cars reach the same
// distance, 60000 / 3 and 80000 / 4, while the scooter gets 5000 / 2 = 2500. Changing a tank or a
// usage alone breaks that balance.
inline constexpr std::int32_t SMALLCARMAXFUEL = 40000;
inline constexpr std::int32_t SEDANCARMAXFUEL = 60000;
inline constexpr std::int32_t LUXURYCARMAXFUEL = 80000;

// Fuel units used per tile driven.
inline constexpr std::int32_t SCOOTERFUELUSAGE = 2;
inline constexpr std::int32_t SMALLCARFUELUSAGE = 2;
// Each full tank is a whole multiple of its usage, but a part-filled one need not be: 10 units
// cover three tiles at 3 each and leave 1, too little for a fourth.
inline constexpr std::int32_t SEDANCARFUELUSAGE = 3;
inline constexpr std::int32_t LUXURYCARFUELUSAGE = 4;

// Characters. 1-24 are the story characters; code - 1 is the slot in the
// player's per-character arrays.
inline constexpr std::int32_t NPCSARAH = 1;
// The slot is one less than the code, so 2 leads to slot 1. Code 0 can't be given to anyone: it
// would lead to slot -1, and in the occupancy layer 0 marks a free tile.
inline constexpr std::int32_t NPCMADAMLUZ = 2;
inline constexpr std::int32_t NPCCECILIA = 3;
inline constexpr std::int32_t NPCMARK = 4;
inline constexpr std::int32_t NPCBRITNEY = 5;
inline constexpr std::int32_t NPCNED = 6;
inline constexpr std::int32_t NPCPATRICK = 7;
inline constexpr std::int32_t NPCPRENNY = 8;
inline constexpr std::int32_t NPCZACH = 9;
inline constexpr std::int32_t NPCMARIA = 10;
inline constexpr std::int32_t NPCBUM = 11;
inline constexpr std::int32_t NPCMADAMZUE = 12;
inline constexpr std::int32_t NPCALLI = 13;
inline constexpr std::int32_t NPCJEREMY = 14;
inline constexpr std::int32_t NPCDARIUS = 15;
inline constexpr std::int32_t NPCRYUKU = 16;
// A conversation target is this code plus 10000: DamagedFilesPlayTest sets 10017 to start a talk
// with this character.
inline constexpr std::int32_t NPCRUDOLFO = 17;
inline constexpr std::int32_t NPCDAMIEN = 18;
inline constexpr std::int32_t NPCALONSO = 19;
inline constexpr std::int32_t NPCANNA = 20;
inline constexpr std::int32_t NPCNAOMI = 21;
inline constexpr std::int32_t NPCASHA = 22;
inline constexpr std::int32_t NPCRADIZIDEV = 23;
// The last code with a slot in the per-character arrays, slot 23. A new story character needs
// those arrays to grow as well.
inline constexpr std::int32_t NPCSAMUEL = 24;

// Further named characters.
inline constexpr std::int32_t NPCCECILIA2 = 31;
// Codes from 31 on have no per-character slot: 32 - 1 = 31 is past the last one, 23. Code that
// handles any character has to check for 1 to 24 before it indexes.
inline constexpr std::int32_t NPCMAIA = 32;
inline constexpr std::int32_t NPCHUGO = 33;
inline constexpr std::int32_t NPCMASKF = 34;
inline constexpr std::int32_t NPCBOBOF = 35;
inline constexpr std::int32_t NPCNARAF = 36;
inline constexpr std::int32_t NPCJEWELLER = 37;
inline constexpr std::int32_t NPCDEBBIE = 38;
inline constexpr std::int32_t NPCMANNY = 39;
inline constexpr std::int32_t NPCJIM = 40;
inline constexpr std::int32_t NPCPHOTOGRAPHER = 41;
inline constexpr std::int32_t NPCTRAINER = 42;
inline constexpr std::int32_t NPCCATWALK = 43;
inline constexpr std::int32_t NPCRUNWAY = 44;
inline constexpr std::int32_t NPCDANCE1 = 45;
inline constexpr std::int32_t NPCDANCE2 = 46;
inline constexpr std::int32_t NPCDANCE3 = 47;
inline constexpr std::int32_t NPCDANCE4 = 48;
inline constexpr std::int32_t NPCGANGAN = 49;
inline constexpr std::int32_t NPCGANGBN = 50;
inline constexpr std::int32_t NPCGANGCN = 51;
inline constexpr std::int32_t NPCGANGDN = 52;
inline constexpr std::int32_t NPCBOXER1F = 53;
inline constexpr std::int32_t NPCBOXER2F = 54;
inline constexpr std::int32_t NPCKICK2F = 55;
inline constexpr std::int32_t NPCMADAMJ = 56;
inline constexpr std::int32_t NPCWANDERER = 57;
inline constexpr std::int32_t NPCNUDE = 58;

// Office staff; 89-92 are the four employers' chief executives.
inline constexpr std::int32_t NPCMODEL1 = 65;
inline constexpr std::int32_t NPCMODEL2 = 66;
inline constexpr std::int32_t NPCMANAGER = 67;
inline constexpr std::int32_t NPCRECEPTIONIST1 = 68;
inline constexpr std::int32_t NPCRECEPTIONIST2 = 69;
inline constexpr std::int32_t NPCRECEPTIONIST3 = 70;
inline constexpr std::int32_t NPCMEETING1 = 71;
inline constexpr std::int32_t NPCMEETING2 = 72;
inline constexpr std::int32_t NPCMALEOFF1 = 73;
inline constexpr std::int32_t NPCMALEOFF2 = 74;
inline constexpr std::int32_t NPCMALEOFF3 = 75;
inline constexpr std::int32_t NPCMALEOFF4 = 76;
inline constexpr std::int32_t NPCMALEOFF5 = 77;
inline constexpr std::int32_t NPCMALEOFF6 = 78;
inline constexpr std::int32_t NPCMALEOFF7 = 79;
inline constexpr std::int32_t NPCMALEOFF8 = 80;
inline constexpr std::int32_t NPCFEMALEOFF1 = 81;
inline constexpr std::int32_t NPCFEMALEOFF2 = 82;
inline constexpr std::int32_t NPCFEMALEOFF3 = 83;
inline constexpr std::int32_t NPCFEMALEOFF4 = 84;
inline constexpr std::int32_t NPCFEMALEOFF5 = 85;
inline constexpr std::int32_t NPCFEMALEOFF6 = 86;
inline constexpr std::int32_t NPCFEMALEOFF7 = 87;
inline constexpr std::int32_t NPCFEMALEOFF8 = 88;
inline constexpr std::int32_t NPCCEOAD = 89;
inline constexpr std::int32_t NPCCEOLAW = 90;
// Fashion comes before model here, while BMODELAGENCY (1062) comes before BFASHIONFIRM (1063). No
// fixed offset leads from an executive to a building, so the pairs have to be matched by name.
inline constexpr std::int32_t NPCCEOFASHION = 91;
inline constexpr std::int32_t NPCCEOMODEL = 92;

// Crowds and bystanders.
inline constexpr std::int32_t NPCCASHIER1 = 97;
inline constexpr std::int32_t NPCCASHIER2 = 98;
inline constexpr std::int32_t NPCCASHIER3 = 99;
inline constexpr std::int32_t NPCCASHIER4 = 100;
inline constexpr std::int32_t NPCCASHIER5 = 101;
inline constexpr std::int32_t NPCCASHIER6 = 102;
inline constexpr std::int32_t NPCSTUDENT1 = 103;
inline constexpr std::int32_t NPCSTUDENT2 = 104;
inline constexpr std::int32_t NPCSTUDENT3 = 105;
inline constexpr std::int32_t NPCSTUDENT4 = 106;
inline constexpr std::int32_t NPCSTUDENT5 = 107;
inline constexpr std::int32_t NPCSTUDENT6 = 108;
inline constexpr std::int32_t NPCCUSTOMER1 = 109;
inline constexpr std::int32_t NPCCUSTOMER2 = 110;
inline constexpr std::int32_t NPCCUSTOMER3 = 111;
inline constexpr std::int32_t NPCCUSTOMER4 = 112;
inline constexpr std::int32_t NPCCUSTOMER5 = 113;
inline constexpr std::int32_t NPCCUSTOMER6 = 114;
inline constexpr std::int32_t NPCCUSTOMER7 = 115;
inline constexpr std::int32_t NPCCUSTOMER8 = 116;
inline constexpr std::int32_t NPCTOURIST1 = 117;
inline constexpr std::int32_t NPCTOURIST2 = 118;
inline constexpr std::int32_t NPCTOURIST3 = 119;
inline constexpr std::int32_t NPCTOURIST4 = 120;
inline constexpr std::int32_t NPCTOURIST5 = 121;
inline constexpr std::int32_t NPCTOURIST6 = 122;
inline constexpr std::int32_t NPCVILLAGER1 = 123;
inline constexpr std::int32_t NPCVILLAGER2 = 124;
inline constexpr std::int32_t NPCCAMPFIRE = 125;
inline constexpr std::int32_t NPCWORKER1 = 129;
inline constexpr std::int32_t NPCWORKER2 = 130;
inline constexpr std::int32_t NPCWORKER3 = 131;
inline constexpr std::int32_t NPCWORKER4 = 132;
inline constexpr std::int32_t NPCTEEN1 = 133;
inline constexpr std::int32_t NPCTEEN2 = 134;
inline constexpr std::int32_t NPCTEEN3 = 135;
inline constexpr std::int32_t NPCTEEN4 = 136;
inline constexpr std::int32_t NPCTEEN5 = 137;
inline constexpr std::int32_t NPCTEEN6 = 138;

// Speakers without a person: story calls and errands, random events and the
// lottery, notice boards and information.
inline constexpr std::int32_t NPCINVESTIGATE = 199;
inline constexpr std::int32_t NPCRANDOM = 200;
inline constexpr std::int32_t NPCINFO = 201;

// The rear parts of the ridden vehicle, then the three parts of the taxi.
inline constexpr std::int32_t NPCMIRROR1 = 211;
// inGroup counts any slot holding one of the two mirror ids as part of the player's vehicle,
// whatever its number. Given to another creature, such an id would let the vehicle drive onto that
// creature's tile.
inline constexpr std::int32_t NPCMIRROR2 = 212;
inline constexpr std::int32_t NPCTAXI1 = 213;
// The parts have ids of their own because clearOwnMark compares the mark with the id. When one
// part has already moved onto a tile another is leaving, the leaving part finds a different id
// there and doesn't wipe it.
inline constexpr std::int32_t NPCTAXI2 = 214;
inline constexpr std::int32_t NPCTAXI3 = 215;

}  // namespace sharedConstants
}  // namespace sv
