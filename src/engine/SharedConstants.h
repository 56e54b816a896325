#pragma once
#include <cstdint>

// The one table of named integer codes that the game uses instead of literal
// numbers. The main game object, the conversation screen and the tile world all
// read it, so every value here is also part of the saved games and data files.
//
// The names live in an inline namespace: inside namespace sv they read
// unqualified (ACTSLEEP, BBANK), from outside as sv::ACTSLEEP, and
// sv::sharedConstants::ACTSLEEP names the table when that reads clearer.
//
// Families share numbers (SVSTAR and NPCINFO are both 201; SICKFLU, CHEMCRIMSON
// and TRANSBUS are all 2): the field that holds a code tells its family. Where
// one field mixes families, as a target code does, their ranges stay apart:
// activities 1-155, districts 201-209, buildings 1001-1076.

namespace sv {
inline namespace sharedConstants {

// Grid and creatures: pixels of a map tile, rows x columns of every area,
// the longest walking path and the creature slots (slot 0 is the player).
inline constexpr std::int32_t TILEWIDTH = 64;
inline constexpr std::int32_t TILEHEIGHT = 64;
inline constexpr std::int32_t TOTALTILEROW = 30;
inline constexpr std::int32_t TOTALTILECOL = 60;
inline constexpr std::int32_t TOTALPATH = 60;
inline constexpr std::int32_t TOTALCREATURE = 25;

// Directions: the four main ones clockwise from north, then the diagonals
// clockwise from north-east. The on-screen direction buttons use 1-4.
inline constexpr std::int32_t NORTH = 1;
inline constexpr std::int32_t EAST = 2;
inline constexpr std::int32_t SOUTH = 3;
inline constexpr std::int32_t WEST = 4;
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
inline constexpr std::int32_t ANIMSCOOTER = 16;
inline constexpr std::int32_t ANIMSMALLCAR = 17;
inline constexpr std::int32_t ANIMSEDANCAR = 18;
inline constexpr std::int32_t ANIMLUXCAR = 19;
inline constexpr std::int32_t ANIMTAXI = 20;
inline constexpr std::int32_t ANIMTURN = 21;
inline constexpr std::int32_t ANIMPUNCH = 22;
inline constexpr std::int32_t ANIMHIT = 23;

// Screen codes held in `panel`: which screen owns input. 10, 29 and 31 are free.
inline constexpr std::int32_t MAINMENUPANEL = 1;
inline constexpr std::int32_t LOADGAMEPANEL = 2;
inline constexpr std::int32_t SAVEGAMEPANEL = 3;
inline constexpr std::int32_t ACHIEVEPANEL = 4;
inline constexpr std::int32_t FURNITUREPANEL = 5;
inline constexpr std::int32_t CREDITSPANEL = 6;
inline constexpr std::int32_t CHARACTERPANEL = 7;
inline constexpr std::int32_t DISCLAIMPANEL = 8;
inline constexpr std::int32_t INTROPANEL = 9;
inline constexpr std::int32_t DASHBOARDPANEL = 11;
inline constexpr std::int32_t MAPPANEL = 12;
inline constexpr std::int32_t CITYMAPPANEL = 13;
inline constexpr std::int32_t WORKPANEL = 14;
inline constexpr std::int32_t SCHOOLPANEL = 15;
inline constexpr std::int32_t CLOTHPANEL = 16;
inline constexpr std::int32_t PROMOTIONPANEL = 17;
inline constexpr std::int32_t CHECKLISTPANEL = 18;
inline constexpr std::int32_t RELATIONSHIPPANEL = 19;
inline constexpr std::int32_t STATISTICPANEL = 20;
inline constexpr std::int32_t SKILLPANEL = 21;
inline constexpr std::int32_t NEWSPANEL = 22;
inline constexpr std::int32_t DOCUMENTPANEL = 23;
inline constexpr std::int32_t HELPPANEL = 24;
inline constexpr std::int32_t DIALOGPANEL = 25;
inline constexpr std::int32_t EXPRESSIONPANEL = 26;
inline constexpr std::int32_t EVENTPANEL = 27;
inline constexpr std::int32_t CONFIRMPANEL = 28;
inline constexpr std::int32_t TAXIPANEL = 30;
inline constexpr std::int32_t GAMEENDINGPANEL = 32;
inline constexpr std::int32_t ASSETPANEL = 33;
inline constexpr std::int32_t STOREPANEL = 34;
inline constexpr std::int32_t SELLPANEL = 35;
inline constexpr std::int32_t STASHPANEL = 36;
inline constexpr std::int32_t STOVEPANEL = 37;
inline constexpr std::int32_t OPTIONPANEL = 38;

// Game minutes of one activity slice or priced action, and the map screen's
// pixels per tile.
inline constexpr std::int32_t TIMESLICE = 15;
inline constexpr std::int32_t SECTORPIXELY = 16;
inline constexpr std::int32_t SECTORPIXELX = 16;

// Districts. A `building` value below BBEACHRESORT means outdoors in one of these.
inline constexpr std::int32_t SVSTAR = 201;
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
inline constexpr std::int32_t UMUSEUM = 1075;
inline constexpr std::int32_t BBAKERY = 1076;

// Opening days of a building; the building list stores them by these names.
inline constexpr std::int32_t OPENEVERYDAY = 1;
inline constexpr std::int32_t OPENWEEKDAY = 2;

// Cents added each game day to the rent and bills of the home lived in.
inline constexpr std::int32_t HOMEFLATRENT = 400;
inline constexpr std::int32_t HOMEAPARTMENTRENT = 800;
inline constexpr std::int32_t HOMECONDORENT = 1500;
inline constexpr std::int32_t HOMEFLATBILL = 100;
inline constexpr std::int32_t HOMEAPARTMENTBILL = 200;
inline constexpr std::int32_t HOMECONDOBILL = 400;
inline constexpr std::int32_t HOMETOWNHOUSEBILL = 800;

// Cents: tuition per class, day passes, one internet game, cinema and theatre.
inline constexpr std::int32_t RATEBUSINESSSCHOOL = 1000;
inline constexpr std::int32_t RATELAWSCHOOL = 2000;
inline constexpr std::int32_t RATEARTSCHOOL = 3000;
inline constexpr std::int32_t RATETECHSCHOOL = 4000;
inline constexpr std::int32_t RATEGYMDAILY = 1000;
inline constexpr std::int32_t RATEYOGADAILY = 1000;
inline constexpr std::int32_t RATEDANCEDAILY = 2000;
inline constexpr std::int32_t RATESPADAILY = 3000;
inline constexpr std::int32_t RATEROOMDAILY = 1000;
inline constexpr std::int32_t RATEINTERNET = 200;
inline constexpr std::int32_t MOVIETICKET = 400;
inline constexpr std::int32_t SHOWTICKET = 2000;

// Activities, held in `activity` and used as target codes. A work-task activity
// is 100 plus the WORK code of the same name.
inline constexpr std::int32_t ACTSLEEP = 1;
inline constexpr std::int32_t ACTNAP = 2;
inline constexpr std::int32_t ACTWAIT = 3;
inline constexpr std::int32_t ACTWATCHTV = 4;
inline constexpr std::int32_t ACTREADBOOK = 5;
inline constexpr std::int32_t ACTREADBOOKLIBRARY = 6;
inline constexpr std::int32_t ACTPAINT = 7;
inline constexpr std::int32_t ACTPLAYGAMEHOME = 8;
inline constexpr std::int32_t ACTPLAYGAMECAFE = 9;
inline constexpr std::int32_t ACTPLAYGAMEPRIVATE = 10;
inline constexpr std::int32_t ACTWATCHMOVIE = 11;
inline constexpr std::int32_t ACTWATCHSHOW = 12;
inline constexpr std::int32_t ACTWASHHAND = 13;
inline constexpr std::int32_t ACTSHOWERBATH = 14;
inline constexpr std::int32_t ACTRENTHOME = 15;
inline constexpr std::int32_t ACTSETHOME = 16;
inline constexpr std::int32_t ACTPAYRENT = 17;
inline constexpr std::int32_t ACTPAYBILL = 18;
inline constexpr std::int32_t ACTFURNITURE = 19;
inline constexpr std::int32_t ACTCHANGECLOTH = 20;
inline constexpr std::int32_t ACTPUTSTASH = 21;
inline constexpr std::int32_t ACTCOOK = 22;
inline constexpr std::int32_t ACTBUYMEAL = 23;
inline constexpr std::int32_t ACTBUYFOOD = 24;
inline constexpr std::int32_t ACTSOUPKITCHEN = 25;
inline constexpr std::int32_t ACTFISHING = 26;
inline constexpr std::int32_t ACTSELLFISH = 27;
inline constexpr std::int32_t ACTBUYTOILET = 28;
inline constexpr std::int32_t ACTBUYALCOHOL = 29;
inline constexpr std::int32_t ACTMUSHROOM = 30;
inline constexpr std::int32_t ACTBUYCLOTH = 33;
inline constexpr std::int32_t ACTSAVECASH = 34;
inline constexpr std::int32_t ACTWITHDRAWCASH = 35;
inline constexpr std::int32_t ACTINVESTSTOCK = 36;
inline constexpr std::int32_t ACTSELLSTOCK = 37;
inline constexpr std::int32_t ACTBUYJEWELLERY = 38;
inline constexpr std::int32_t ACTSELLJEWELLERY = 39;
inline constexpr std::int32_t ACTBUYSCOOTER = 40;
inline constexpr std::int32_t ACTBUYCAR = 41;
inline constexpr std::int32_t ACTSELLTRANSPORT = 42;
inline constexpr std::int32_t ACTRUMMAGETRASH = 43;
inline constexpr std::int32_t ACTRECYCLE = 44;
inline constexpr std::int32_t ACTLOTTERY = 45;
inline constexpr std::int32_t ACTNOTICEBOARD = 46;
inline constexpr std::int32_t ACTAPPLYJOB = 47;
inline constexpr std::int32_t ACTAPPLYWORKVISA = 48;
inline constexpr std::int32_t ACTWORK = 49;
inline constexpr std::int32_t ACTCOLLECTPAY = 50;
inline constexpr std::int32_t ACTASKPROMOTION = 51;
inline constexpr std::int32_t ACTQUITJOB = 52;
inline constexpr std::int32_t ACTPAYDAILYACCESS = 53;
inline constexpr std::int32_t ACTCLAIMVOUCHER = 54;
inline constexpr std::int32_t ACTATTENDCLASS = 55;
inline constexpr std::int32_t ACTPAYTUITION = 56;
inline constexpr std::int32_t ACTGARDENING = 57;
inline constexpr std::int32_t ACTEXERCISEFLOOR = 58;
inline constexpr std::int32_t ACTEXERCISEHOME = 59;
inline constexpr std::int32_t ACTEXERCISEGYM = 60;
inline constexpr std::int32_t ACTCOMBATSPARRING = 61;
inline constexpr std::int32_t ACTYOGASESSION = 62;
inline constexpr std::int32_t ACTDANCE = 63;
inline constexpr std::int32_t ACTMASSAGE = 64;
inline constexpr std::int32_t ACTCAMPFIRE = 65;
inline constexpr std::int32_t ACTLISTEN = 66;
inline constexpr std::int32_t ACTSEARCH = 67;
inline constexpr std::int32_t ACTCAMERA = 68;
inline constexpr std::int32_t ACTWATCH = 69;
inline constexpr std::int32_t ACTWAITBUS = 70;
inline constexpr std::int32_t ACTRIDESCOOTER = 71;
inline constexpr std::int32_t ACTRIDESMALLCAR = 72;
inline constexpr std::int32_t ACTRIDESEDANCAR = 73;
inline constexpr std::int32_t ACTRIDELUXURYCAR = 74;
inline constexpr std::int32_t ACTREFUEL = 75;
inline constexpr std::int32_t ACTJERRYSCOO = 76;
inline constexpr std::int32_t ACTJERRYSMALL = 77;
inline constexpr std::int32_t ACTJERRYSEDAN = 78;
inline constexpr std::int32_t ACTJERRYLUXURY = 79;
inline constexpr std::int32_t ACTFAINTED = 80;
inline constexpr std::int32_t ACTLEAVECITY = 81;
inline constexpr std::int32_t ACTCLIENTMEETING = 102;
inline constexpr std::int32_t ACTWRITEPROPOSAL = 103;
inline constexpr std::int32_t ACTACCOUNTMEETING = 104;
inline constexpr std::int32_t ACTCREATIVEMEETING = 105;
inline constexpr std::int32_t ACTREADPROPOSAL = 106;
inline constexpr std::int32_t ACTPRODUCTIONMEETING = 107;
inline constexpr std::int32_t ACTRESEARCHCASE = 111;
inline constexpr std::int32_t ACTPREPARECASE = 112;
inline constexpr std::int32_t ACTCOURTSESSION = 113;
inline constexpr std::int32_t ACTPREPARECLOTH = 121;
inline constexpr std::int32_t ACTDESIGNCLOTH = 122;
inline constexpr std::int32_t ACTSUPPLIERMEETING = 123;
inline constexpr std::int32_t ACTRETAILMEETING = 124;
inline constexpr std::int32_t ACTPHOTOSHOOTSESSION = 131;
inline constexpr std::int32_t ACTRUNAWAYSHOW = 132;
inline constexpr std::int32_t ACTCATWALKREHEARSAL = 133;
inline constexpr std::int32_t ACTPHYSICALTRAINING = 134;
inline constexpr std::int32_t ACTPSYCHIATRISTSESSION = 135;
inline constexpr std::int32_t ACTSEWCLOTH = 138;
inline constexpr std::int32_t ACTINVOICE = 140;
inline constexpr std::int32_t ACTSHOWMEETING = 141;
inline constexpr std::int32_t ACTPARTTIME = 155;

// Jobs: unemployed, then four ladders of five rungs, lowest first (advertising
// 1-5, law 6-10, fashion 11-15, modelling 16-20).
inline constexpr std::int32_t JOBUNEMPLOYED = 0;
inline constexpr std::int32_t JOBADCLERK = 1;
inline constexpr std::int32_t JOBACCOUNTEXEC = 2;
inline constexpr std::int32_t JOBACCOUNTMANAGER = 3;
inline constexpr std::int32_t JOBADDIRECTOR = 4;
inline constexpr std::int32_t JOBADCEO = 5;
inline constexpr std::int32_t JOBLAWCLERK = 6;
inline constexpr std::int32_t JOBLAWLAWYER = 7;
inline constexpr std::int32_t JOBLAWPARTNER = 8;
inline constexpr std::int32_t JOBLAWDIRECTOR = 9;
inline constexpr std::int32_t JOBLAWCEO = 10;
inline constexpr std::int32_t JOBTAILOR = 11;
inline constexpr std::int32_t JOBASSISTANTDESIGN = 12;
inline constexpr std::int32_t JOBFASHIONDESIGN = 13;
inline constexpr std::int32_t JOBFASHIONDIRECTOR = 14;
inline constexpr std::int32_t JOBFASHIONCEO = 15;
inline constexpr std::int32_t JOBTRAINEEMODEL = 16;
inline constexpr std::int32_t JOBMODEL = 17;
inline constexpr std::int32_t JOBSUPERMODEL = 18;
inline constexpr std::int32_t JOBMODELDIRECTOR = 19;
inline constexpr std::int32_t JOBMODELCEO = 20;

// Cents per game hour of work, part-time first, then in the order of the jobs.
inline constexpr std::int32_t PAYPARTTIME = 400;
inline constexpr std::int32_t PAYADCLERK = 400;
inline constexpr std::int32_t PAYACCOUNTEXEC = 800;
inline constexpr std::int32_t PAYACCOUNTMANAGER = 1600;
inline constexpr std::int32_t PAYADDIRECTOR = 3200;
inline constexpr std::int32_t PAYADCEO = 6400;
inline constexpr std::int32_t PAYLAWCLERK = 400;
inline constexpr std::int32_t PAYLAWLAWYER = 800;
inline constexpr std::int32_t PAYLAWPARTNER = 1600;
inline constexpr std::int32_t PAYLAWDIRECTOR = 3200;
inline constexpr std::int32_t PAYLAWCEO = 6400;
inline constexpr std::int32_t PAYTAILOR = 400;
inline constexpr std::int32_t PAYASSISTANTDESIGN = 800;
inline constexpr std::int32_t PAYFASHIONDESIGN = 1600;
inline constexpr std::int32_t PAYFASHIONDIRECTOR = 3200;
inline constexpr std::int32_t PAYFASHIONCEO = 6400;
inline constexpr std::int32_t PAYTRAINEE = 400;
inline constexpr std::int32_t PAYMODEL = 3200;
inline constexpr std::int32_t PAYSUPERMODEL = 6400;
inline constexpr std::int32_t PAYMODELDIRECTOR = 3200;
inline constexpr std::int32_t PAYMODELCEO = 6400;

// Work tasks of a working day.
inline constexpr std::int32_t WORKCLIENTMEETING = 2;
inline constexpr std::int32_t WORKWRITEPROPOSAL = 3;
inline constexpr std::int32_t WORKACCOUNTMEETING = 4;
inline constexpr std::int32_t WORKCREATIVEMEETING = 5;
inline constexpr std::int32_t WORKREADPROPOSAL = 6;
inline constexpr std::int32_t WORKPRODUCTIONMEETING = 7;
inline constexpr std::int32_t WORKRESEARCHCASE = 11;
inline constexpr std::int32_t WORKPREPARECASE = 12;
inline constexpr std::int32_t WORKCOURTSESSION = 13;
inline constexpr std::int32_t WORKPREPARECLOTH = 21;
inline constexpr std::int32_t WORKDESIGNCLOTH = 22;
inline constexpr std::int32_t WORKSUPPLIERMEETING = 23;
inline constexpr std::int32_t WORKRETAILMEETING = 24;
inline constexpr std::int32_t WORKPHOTOSHOOTSESSION = 31;
inline constexpr std::int32_t WORKRUNAWAYSHOW = 32;
inline constexpr std::int32_t WORKCATWALKREHEARSAL = 33;
inline constexpr std::int32_t WORKPHYSICALTRAINING = 34;
inline constexpr std::int32_t WORKPSYCHIATRISTSESSION = 35;
inline constexpr std::int32_t WORKSEWCLOTH = 38;
inline constexpr std::int32_t WORKINVOICE = 40;
inline constexpr std::int32_t WORKSHOWMEETING = 41;

// Hour of the day each work task starts.
inline constexpr std::int32_t WORKCLIENTMEETINGSTART = 9;
inline constexpr std::int32_t WORKWRITEPROPOSALSTART = 9;
inline constexpr std::int32_t WORKACCOUNTMEETINGSTART = 9;
inline constexpr std::int32_t WORKCREATIVEMEETINGSTART = 9;
inline constexpr std::int32_t WORKREADPROPOSALSTART = 9;
inline constexpr std::int32_t WORKPRODUCTIONMEETINGSTART = 9;
inline constexpr std::int32_t WORKRESEARCHCASESTART = 9;
inline constexpr std::int32_t WORKPREPARECASESTART = 9;
inline constexpr std::int32_t WORKCOURTSESSIONSTART = 9;
inline constexpr std::int32_t WORKPREPARECLOTHSTART = 9;
inline constexpr std::int32_t WORKDESIGNCLOTHSTART = 9;
inline constexpr std::int32_t WORKSUPPLIERMEETINGSTART = 9;
inline constexpr std::int32_t WORKRETAILMEETINGSTART = 9;
inline constexpr std::int32_t WORKPHOTOSHOOTSESSIONSTART = 9;
inline constexpr std::int32_t WORKRUNAWAYSHOWSTART = 18;
inline constexpr std::int32_t WORKCATWALKREHEARSALSTART = 9;
inline constexpr std::int32_t WORKPHYSICALTRAININGSTART = 9;
inline constexpr std::int32_t WORKPSYCHIATRISTSESSIONSTART = 9;
inline constexpr std::int32_t WORKSEWCLOTHSTART = 9;
inline constexpr std::int32_t WORKINVOICESTART = 9;
inline constexpr std::int32_t WORKSHOWMEETINGSTART = 9;

// Game minutes each work task lasts.
inline constexpr std::int32_t WORKCLIENTMEETINGMAX = 240;
inline constexpr std::int32_t WORKWRITEPROPOSALMAX = 480;
inline constexpr std::int32_t WORKACCOUNTMEETINGMAX = 240;
inline constexpr std::int32_t WORKCREATIVEMEETINGMAX = 240;
inline constexpr std::int32_t WORKREADPROPOSALMAX = 480;
inline constexpr std::int32_t WORKPRODUCTIONMEETINGMAX = 240;
inline constexpr std::int32_t WORKRESEARCHCASEMAX = 480;
inline constexpr std::int32_t WORKPREPARECASEMAX = 480;
inline constexpr std::int32_t WORKCOURTSESSIONMAX = 120;
inline constexpr std::int32_t WORKPREPARECLOTHMAX = 480;
inline constexpr std::int32_t WORKDESIGNCLOTHMAX = 480;
inline constexpr std::int32_t WORKSUPPLIERMEETINGMAX = 240;
inline constexpr std::int32_t WORKRETAILMEETINGMAX = 240;
inline constexpr std::int32_t WORKPHOTOSHOOTSESSIONMAX = 240;
inline constexpr std::int32_t WORKRUNAWAYSHOWMAX = 240;
inline constexpr std::int32_t WORKCATWALKREHEARSALMAX = 480;
inline constexpr std::int32_t WORKPHYSICALTRAININGMAX = 480;
inline constexpr std::int32_t WORKPSYCHIATRISTSESSIONMAX = 120;
inline constexpr std::int32_t WORKSEWCLOTHMAX = 480;
inline constexpr std::int32_t WORKINVOICEMAX = 480;
inline constexpr std::int32_t WORKSHOWMEETINGMAX = 480;

// Classes, five per school in the order of the school day: business 1-5,
// law 6-10, art 11-15, technical 16-20.
inline constexpr std::int32_t CLASSMARKET = 1;
inline constexpr std::int32_t CLASSSTRATEGY = 2;
inline constexpr std::int32_t CLASSTRADE = 3;
inline constexpr std::int32_t CLASSPERSUADE = 4;
inline constexpr std::int32_t CLASSWRITE = 5;
inline constexpr std::int32_t CLASSCIVLAW = 6;
inline constexpr std::int32_t CLASSCRIMLAW = 7;
inline constexpr std::int32_t CLASSCRITICAL = 8;
inline constexpr std::int32_t CLASSINVESTIGATE = 9;
inline constexpr std::int32_t CLASSIQ = 10;
inline constexpr std::int32_t CLASSMODEL = 11;
inline constexpr std::int32_t CLASSFASHION = 12;
inline constexpr std::int32_t CLASSCALLI = 13;
inline constexpr std::int32_t CLASSPAINT = 14;
inline constexpr std::int32_t CLASSGROOM = 15;
inline constexpr std::int32_t CLASSENGINE = 16;
inline constexpr std::int32_t CLASSAID = 17;
inline constexpr std::int32_t CLASSDIAG = 18;
inline constexpr std::int32_t CLASSCOMPUTER = 19;
inline constexpr std::int32_t CLASSFORENSIC = 20;

// Sickness (`sickness`) and the herbal remedy in effect (`chemID`, 0 none).
inline constexpr std::int32_t SICKNONE = 1;
inline constexpr std::int32_t SICKFLU = 2;
inline constexpr std::int32_t CHEMLINGZHI = 1;
inline constexpr std::int32_t CHEMCRIMSON = 2;

// Items 1-196 (0 is an empty slot; 140-145 are free). Money list entries;
// ITEMGAINWRIGHT is the deed to half of the firm.
inline constexpr std::int32_t ITEMCASH = 1;
inline constexpr std::int32_t ITEMBANKACCOUNT = 2;
inline constexpr std::int32_t ITEMGAINWRIGHT = 3;

// Stocks.
inline constexpr std::int32_t ITEMMUNCHYSTOCK = 4;
inline constexpr std::int32_t ITEMSFCSTOCK = 5;
inline constexpr std::int32_t ITEMMUTUALSTOCK = 6;
inline constexpr std::int32_t ITEMBANKSTOCK = 7;
inline constexpr std::int32_t ITEMGASSTOCK = 8;
inline constexpr std::int32_t ITEMAPPLEZSTOCK = 9;

// Deeds.
inline constexpr std::int32_t ITEMCLOTHDEED = 10;
inline constexpr std::int32_t ITEMBARDEED = 11;
inline constexpr std::int32_t ITEMSUBURBDEED = 12;
inline constexpr std::int32_t ITEMBEACHDEED = 13;
inline constexpr std::int32_t ITEMTOWNDEED = 14;
inline constexpr std::int32_t ITEMSTALLDEED = 15;

// Vehicles.
inline constexpr std::int32_t ITEMSCOOTER = 16;
inline constexpr std::int32_t ITEMSMALLCAR = 17;
inline constexpr std::int32_t ITEMSEDANCAR = 18;
inline constexpr std::int32_t ITEMLUXURYCAR = 19;

// Gold.
inline constexpr std::int32_t ITEMGOLDNECK = 20;
inline constexpr std::int32_t ITEMGOLDBRACELET = 21;
inline constexpr std::int32_t ITEMGOLDRING = 22;
inline constexpr std::int32_t ITEMGOLDBAR = 23;

// Paper and scrap.
inline constexpr std::int32_t ITEMNEWSPAPER = 24;
inline constexpr std::int32_t ITEMMAGAZINE = 25;
inline constexpr std::int32_t ITEMALUSCRAP = 26;
inline constexpr std::int32_t ITEMGLASSSCRAP = 27;
inline constexpr std::int32_t ITEMFABRICSCRAP = 28;
inline constexpr std::int32_t ITEMMETALSCRAP = 29;

// Drugs.
inline constexpr std::int32_t ITEMMARIJUANA = 30;
inline constexpr std::int32_t ITEMCOCAINE = 31;
inline constexpr std::int32_t ITEMHEROIN = 32;
inline constexpr std::int32_t ITEMMETH = 33;

// Ingredients and raw food.
inline constexpr std::int32_t ITEMFLOUR = 34;
inline constexpr std::int32_t ITEMRAMENPACKET = 35;
inline constexpr std::int32_t ITEMSPAGHETTIPACKET = 36;
inline constexpr std::int32_t ITEMMACARONIPACKET = 37;
inline constexpr std::int32_t ITEMRICEPACKET = 38;
inline constexpr std::int32_t ITEMSTICKYPACKET = 39;
inline constexpr std::int32_t ITEMBUTTER = 40;
inline constexpr std::int32_t ITEMYEAST = 41;
inline constexpr std::int32_t ITEMBAKING = 42;
inline constexpr std::int32_t ITEMMILK = 43;
inline constexpr std::int32_t ITEMBUTTERMILK = 44;
inline constexpr std::int32_t ITEMVEGETABLEOIL = 45;
inline constexpr std::int32_t ITEMPEANUTBUTTER = 46;
inline constexpr std::int32_t ITEMBOLOGNESESAUCE = 47;
inline constexpr std::int32_t ITEMCARBONARASAUCE = 48;
inline constexpr std::int32_t ITEMCHEESESLICE = 49;
inline constexpr std::int32_t ITEMKEBABMARINADE = 50;
inline constexpr std::int32_t ITEMSTEAKMARINADE = 51;
inline constexpr std::int32_t ITEMCHILLISAUCE = 52;
inline constexpr std::int32_t ITEMSOYSAUCE = 53;
inline constexpr std::int32_t ITEMSKEWER = 54;
inline constexpr std::int32_t ITEMRICEVINEGAR = 55;
inline constexpr std::int32_t ITEMNORISEAWEED = 56;
inline constexpr std::int32_t ITEMCOCONUTMILK = 57;
inline constexpr std::int32_t ITEMCHICKENEGG = 58;
inline constexpr std::int32_t ITEMWHOLECHICKEN = 59;
inline constexpr std::int32_t ITEMBONELESSCHICKEN = 60;
inline constexpr std::int32_t ITEMBONELESSBEEF = 61;
inline constexpr std::int32_t ITEMWHOLESALMON = 62;
inline constexpr std::int32_t ITEMSALMONFILLET = 63;
inline constexpr std::int32_t ITEMWHOLECATFISH = 64;
inline constexpr std::int32_t ITEMWHOLESARDINE = 65;
inline constexpr std::int32_t ITEMSARDINEFILLET = 66;
inline constexpr std::int32_t ITEMWHOLEMACKEREL = 67;
inline constexpr std::int32_t ITEMMACKERELFILLET = 68;
inline constexpr std::int32_t ITEMWHOLEEEL = 69;
inline constexpr std::int32_t ITEMEELFILLET = 70;
inline constexpr std::int32_t ITEMRAWPOTATO = 71;
inline constexpr std::int32_t ITEMRAWPOTATO2 = 72;
inline constexpr std::int32_t ITEMRAWBANANA = 73;
inline constexpr std::int32_t ITEMPLANTAIN = 74;
inline constexpr std::int32_t ITEMGREENCOCONUT = 75;
inline constexpr std::int32_t ITEMRIPECOCONUT = 76;
inline constexpr std::int32_t ITEMORANGE = 77;
inline constexpr std::int32_t ITEMMANGO = 78;
inline constexpr std::int32_t ITEMRAWOYSTER = 79;

// Prepared food.
inline constexpr std::int32_t ITEMSANDWICHBREAD = 80;
inline constexpr std::int32_t ITEMBURGERBUN = 81;
inline constexpr std::int32_t ITEMPANCAKE = 82;
inline constexpr std::int32_t ITEMWAFFLE = 83;
inline constexpr std::int32_t ITEMCAKE = 84;
inline constexpr std::int32_t ITEMCRACKER = 85;
inline constexpr std::int32_t ITEMCOOKIES = 86;
inline constexpr std::int32_t ITEMBUTTERTOAST = 87;
inline constexpr std::int32_t ITEMPEANUTTOAST = 88;
inline constexpr std::int32_t ITEMSARDINESANDWICH = 89;
inline constexpr std::int32_t ITEMEGGSANDWICH = 90;
inline constexpr std::int32_t ITEMCOOKEDRAMEN = 91;
inline constexpr std::int32_t ITEMSPAGHETTIBOLOG = 92;
inline constexpr std::int32_t ITEMSPAGHETTICARBO = 93;
inline constexpr std::int32_t ITEMMACARONICHEESE = 94;
inline constexpr std::int32_t ITEMCOOKEDRICE = 95;
inline constexpr std::int32_t ITEMCOCONUTRICE = 96;
inline constexpr std::int32_t ITEMSUSHIRICE = 97;
inline constexpr std::int32_t ITEMEGGFRIEDRICE = 98;
inline constexpr std::int32_t ITEMCHICKENFRIEDRICE = 99;
inline constexpr std::int32_t ITEMBEEFFRIEDRICE = 100;
inline constexpr std::int32_t ITEMBOILEDEGG = 101;
inline constexpr std::int32_t ITEMFRIEDEGG = 102;
inline constexpr std::int32_t ITEMSCRAMBLEDEGG = 103;
inline constexpr std::int32_t ITEMOMELETTE = 104;
inline constexpr std::int32_t ITEMBOILEDCHICKEN = 105;
inline constexpr std::int32_t ITEMFRIEDCHICKEN = 106;
inline constexpr std::int32_t ITEMCHICKENBURGER = 107;
inline constexpr std::int32_t ITEMCHICKENBURGER2 = 108;
inline constexpr std::int32_t ITEMCHICKENNUGGET = 109;
inline constexpr std::int32_t ITEMCHICKENKEBAB = 110;
inline constexpr std::int32_t ITEMBOILEDBEEF = 111;
inline constexpr std::int32_t ITEMBEEFSTEAK = 112;
inline constexpr std::int32_t ITEMBEEFBURGER = 113;
inline constexpr std::int32_t ITEMBEEFBURGER2 = 114;
inline constexpr std::int32_t ITEMBEEFKEBAB = 115;
inline constexpr std::int32_t ITEMBOILEDSALMON = 116;
inline constexpr std::int32_t ITEMFRIEDSALMON = 117;
inline constexpr std::int32_t ITEMSALMONSASHIMI = 118;
inline constexpr std::int32_t ITEMSALMONMAKI = 119;
inline constexpr std::int32_t ITEMSALMONNIGIRI = 120;
inline constexpr std::int32_t ITEMBOILEDCATFISH = 121;
inline constexpr std::int32_t ITEMFRIEDCATFISH = 122;
inline constexpr std::int32_t ITEMBOILEDSARDINE = 123;
inline constexpr std::int32_t ITEMFRIEDSARDINE = 124;
inline constexpr std::int32_t ITEMSARDINENIGIRI = 125;
inline constexpr std::int32_t ITEMBOILEDMACKEREL = 126;
inline constexpr std::int32_t ITEMFRIEDMACKEREL = 127;
inline constexpr std::int32_t ITEMMACKERELMAKI = 128;
inline constexpr std::int32_t ITEMBOILEDEEL = 129;
inline constexpr std::int32_t ITEMFRIEDEEL = 130;
inline constexpr std::int32_t ITEMEELNIGIRI = 131;
inline constexpr std::int32_t ITEMBOILEDPOTATO = 132;
inline constexpr std::int32_t ITEMFRENCHFRIES = 133;
inline constexpr std::int32_t ITEMBANANAFRITTER = 134;
inline constexpr std::int32_t ITEMBOILEDPOTATO2 = 135;
inline constexpr std::int32_t ITEMPOTATO2FRITTER = 136;
inline constexpr std::int32_t ITEMFRIEDSTICK = 137;
inline constexpr std::int32_t ITEMSARDINECAN = 138;
inline constexpr std::int32_t ITEMOYSTERSOUP = 139;

// Drinks and what they are made of.
inline constexpr std::int32_t ITEMCOFFEEPACKET = 146;
inline constexpr std::int32_t ITEMTEAPACKET = 147;
inline constexpr std::int32_t ITEMSUGAR = 148;
inline constexpr std::int32_t ITEMBLACKCOFFEE = 149;
inline constexpr std::int32_t ITEMBLACKCOFFEESUGAR = 150;
inline constexpr std::int32_t ITEMCOFFEEMILK = 151;
inline constexpr std::int32_t ITEMTEASUGAR = 152;
inline constexpr std::int32_t ITEMTEASUGARMILK = 153;
inline constexpr std::int32_t ITEMBIGCOLA = 154;
inline constexpr std::int32_t ITEMBIGBLACKCOFFEE = 155;
inline constexpr std::int32_t ITEMCOFFEECAN = 156;
inline constexpr std::int32_t ITEMCOLACAN = 157;
inline constexpr std::int32_t ITEMENERGYCAN = 158;
inline constexpr std::int32_t ITEMCOCONUTJUICE = 159;
inline constexpr std::int32_t ITEMORANGEJUICE = 160;
inline constexpr std::int32_t ITEMMANGOJUICE = 161;
inline constexpr std::int32_t ITEMBEER = 162;
inline constexpr std::int32_t ITEMWHISKEY = 163;

// Forage and remedies.
inline constexpr std::int32_t ITEMRAWLINGZHI = 164;
inline constexpr std::int32_t ITEMRAWCRIMSON = 165;
inline constexpr std::int32_t ITEMLINGZHIPOWDER = 166;
inline constexpr std::int32_t ITEMCRIMSONPOWDER = 167;
inline constexpr std::int32_t ITEMLINGZHITEA = 168;
inline constexpr std::int32_t ITEMCRIMSONTEA = 169;

// Consumables.
inline constexpr std::int32_t ITEMSOAP = 170;
inline constexpr std::int32_t ITEMBANDAGE = 171;
inline constexpr std::int32_t ITEMRAWBEETLE = 172;
inline constexpr std::int32_t ITEMGASOLINE = 173;
inline constexpr std::int32_t ITEMBAIT = 174;

// Equipment.
inline constexpr std::int32_t ITEMUMBRELLA = 175;
inline constexpr std::int32_t ITEMFISHROD = 176;
inline constexpr std::int32_t ITEMPOT = 177;
inline constexpr std::int32_t ITEMBLENDER = 178;
inline constexpr std::int32_t ITEMGRINDER = 179;
inline constexpr std::int32_t ITEMIRONPIPE = 180;
inline constexpr std::int32_t ITEMFILLETKNIFE = 181;
inline constexpr std::int32_t ITEMDAGGER = 182;
inline constexpr std::int32_t ITEMCOMBATKNIFE = 183;
inline constexpr std::int32_t ITEMCLEAVERKNIFE = 184;
inline constexpr std::int32_t ITEMMACHETE = 185;
inline constexpr std::int32_t ITEMKATANA = 186;
inline constexpr std::int32_t ITEMPISTOL = 187;
inline constexpr std::int32_t ITEMSMG = 188;
inline constexpr std::int32_t ITEMSHOTGUN = 189;
inline constexpr std::int32_t ITEMRIFLE = 190;
inline constexpr std::int32_t ITEMPISTOLAMMO = 191;
inline constexpr std::int32_t ITEMSMGAMMO = 192;
inline constexpr std::int32_t ITEMSHOTGUNSHELL = 193;
inline constexpr std::int32_t ITEMRIFLEAMMO = 194;
inline constexpr std::int32_t ITEMPHONE = 195;
inline constexpr std::int32_t ITEMCAMERA = 196;

// Transport (`vehicleUsed`; 0 on foot, WALK and BUS never stored; 3 is free).
inline constexpr std::int32_t TRANSWALK = 1;
inline constexpr std::int32_t TRANSBUS = 2;
inline constexpr std::int32_t TRANSSCOOTER = 4;
inline constexpr std::int32_t TRANSSMALLCAR = 5;
inline constexpr std::int32_t TRANSSEDANCAR = 6;
inline constexpr std::int32_t TRANSLUXURYCAR = 7;

// Full tank of each vehicle in fuel units.
inline constexpr std::int32_t SCOOTERMAXFUEL = 5000;
inline constexpr std::int32_t SMALLCARMAXFUEL = 40000;
inline constexpr std::int32_t SEDANCARMAXFUEL = 60000;
inline constexpr std::int32_t LUXURYCARMAXFUEL = 80000;

// Fuel units used per tile driven.
inline constexpr std::int32_t SCOOTERFUELUSAGE = 2;
inline constexpr std::int32_t SMALLCARFUELUSAGE = 2;
inline constexpr std::int32_t SEDANCARFUELUSAGE = 3;
inline constexpr std::int32_t LUXURYCARFUELUSAGE = 4;

// News: the headline of the day (`news`, 0 none).
inline constexpr std::int32_t NEWSPETTYCRIME = 1;
inline constexpr std::int32_t NEWSSFCPROTEST = 2;
inline constexpr std::int32_t NEWSFOODFESTIVAL = 3;
inline constexpr std::int32_t NEWSFINE1 = 4;
inline constexpr std::int32_t NEWSBOOMING = 5;
inline constexpr std::int32_t NEWSMARKETFIGHT = 6;
inline constexpr std::int32_t NEWSFASHION = 7;
inline constexpr std::int32_t NEWSBODYLAKE = 8;
inline constexpr std::int32_t NEWSDRYSEASON = 9;
inline constexpr std::int32_t NEWSMODELFIGHT = 10;
inline constexpr std::int32_t NEWSARTFESTIVAL = 11;
inline constexpr std::int32_t NEWSOPERA = 12;
inline constexpr std::int32_t NEWSSQUAREFIGHT = 13;
inline constexpr std::int32_t NEWSCAMPFIGHT = 14;
inline constexpr std::int32_t NEWSUNDERCITY = 15;
inline constexpr std::int32_t NEWSNUDETOURIST = 16;
inline constexpr std::int32_t NEWSCRAZYTAXI = 17;
inline constexpr std::int32_t NEWSHIGHCRIME = 18;
inline constexpr std::int32_t NEWSPERVERTBEATEN = 19;
inline constexpr std::int32_t NEWSNATIONAL = 20;
inline constexpr std::int32_t NEWSREDFURY = 21;
inline constexpr std::int32_t NEWSCHAOS = 22;
inline constexpr std::int32_t NEWSRECESSION = 23;
inline constexpr std::int32_t NEWSBARFIGHT = 24;
inline constexpr std::int32_t NEWSDEEPRECESSION = 25;
inline constexpr std::int32_t NEWSDOCKPROTEST = 26;
inline constexpr std::int32_t NEWSWETSEASON = 27;
inline constexpr std::int32_t NEWSSIGHTING = 28;
inline constexpr std::int32_t NEWSSTUDENTMISS = 29;
inline constexpr std::int32_t NEWSSTUDENTFOUND = 30;
inline constexpr std::int32_t NEWSPLAGUE = 31;
inline constexpr std::int32_t NEWSRECOVERYNORMAL = 32;
inline constexpr std::int32_t NEWSPATIENTFIGHT = 33;
inline constexpr std::int32_t NEWSCATFISH = 34;

// Characters. 1-24 are the story characters; code - 1 is the slot in the
// player's per-character arrays.
inline constexpr std::int32_t NPCSARAH = 1;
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
inline constexpr std::int32_t NPCRUDOLFO = 17;
inline constexpr std::int32_t NPCDAMIEN = 18;
inline constexpr std::int32_t NPCALONSO = 19;
inline constexpr std::int32_t NPCANNA = 20;
inline constexpr std::int32_t NPCNAOMI = 21;
inline constexpr std::int32_t NPCASHA = 22;
inline constexpr std::int32_t NPCRADIZIDEV = 23;
inline constexpr std::int32_t NPCSAMUEL = 24;

// Further named characters.
inline constexpr std::int32_t NPCCECILIA2 = 31;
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
inline constexpr std::int32_t NPCMIRROR2 = 212;
inline constexpr std::int32_t NPCTAXI1 = 213;
inline constexpr std::int32_t NPCTAXI2 = 214;
inline constexpr std::int32_t NPCTAXI3 = 215;

// Looping sounds (`currentSoundPlaying`, 0 none; 9 is free).
inline constexpr std::int32_t SOUNDCITYAMBIENCE1 = 1;
inline constexpr std::int32_t SOUNDCITYAMBIENCE2 = 2;
inline constexpr std::int32_t SOUNDCITYAMBIENCE3 = 3;
inline constexpr std::int32_t SOUNDCITYRAIN = 4;
inline constexpr std::int32_t SOUNDOFFICE = 5;
inline constexpr std::int32_t SOUNDRESTAURANT = 6;
inline constexpr std::int32_t SOUNDMALL = 7;
inline constexpr std::int32_t SOUNDDANCE = 8;
inline constexpr std::int32_t SOUNDCAR = 10;
inline constexpr std::int32_t SOUNDSCOOTER = 11;
inline constexpr std::int32_t SOUNDTYPING = 12;
inline constexpr std::int32_t SOUNDSHOOTING = 13;
inline constexpr std::int32_t SOUNDTALKING = 14;
inline constexpr std::int32_t SOUNDSEWING = 15;
inline constexpr std::int32_t SOUNDSLEEP = 16;
inline constexpr std::int32_t SOUNDTV = 17;
inline constexpr std::int32_t SOUNDEXERCISE = 18;
inline constexpr std::int32_t SOUNDPOLICE = 19;
inline constexpr std::int32_t SOUNDFORESTAMBIENCE1 = 20;
inline constexpr std::int32_t SOUNDFORESTAMBIENCE2 = 21;
inline constexpr std::int32_t SOUNDSHORE = 22;

// Documents: document n is held when element n - 1 of `documentID` is not 0.
inline constexpr std::int32_t DOCTREND = 1;
inline constexpr std::int32_t DOCSARAH = 2;
inline constexpr std::int32_t DOCCECILIA = 3;
inline constexpr std::int32_t DOCMAFIA1 = 4;
inline constexpr std::int32_t DOCMAFIA2 = 5;

// Vouchers (`promotion`, 0 none); the held balances follow this order.
inline constexpr std::int32_t PROMOSFC = 11;
inline constexpr std::int32_t PROMOHYPERMART = 12;
inline constexpr std::int32_t PROMONIGHT = 13;
inline constexpr std::int32_t PROMOCLOTH = 14;
inline constexpr std::int32_t PROMOJEWELLERY = 15;
inline constexpr std::int32_t PROMOCINEMA = 16;
inline constexpr std::int32_t PROMOTHEATER = 17;
inline constexpr std::int32_t PROMOGYM = 18;
inline constexpr std::int32_t PROMOSPA = 19;
inline constexpr std::int32_t PROMODANCE = 20;

// Notice-board jobs (`noticeBoard`: 0 none, 100 done today).
inline constexpr std::int32_t NOTICEEEL = 1;
inline constexpr std::int32_t NOTICESTEAK = 2;
inline constexpr std::int32_t NOTICESKEWER = 3;
inline constexpr std::int32_t NOTICEGLASS = 4;
inline constexpr std::int32_t NOTICEMETAL = 5;
inline constexpr std::int32_t NOTICEMAGAZINE = 6;
inline constexpr std::int32_t NOTICEFABRIC = 7;
inline constexpr std::int32_t NOTICELINGZHI = 8;
inline constexpr std::int32_t NOTICESTALL = 9;
inline constexpr std::int32_t NOTICESOUP = 10;
inline constexpr std::int32_t NOTICEWEED = 11;
inline constexpr std::int32_t NOTICEMETH = 12;
inline constexpr std::int32_t NOTICEEVER = 13;
inline constexpr std::int32_t NOTICEEGG = 14;
inline constexpr std::int32_t NOTICECHICKEN = 15;
inline constexpr std::int32_t NOTICEBEEF = 16;
inline constexpr std::int32_t NOTICEGOLD = 17;
inline constexpr std::int32_t NOTICEALUMINIUM = 18;
inline constexpr std::int32_t NOTICECAT = 19;

}  // namespace sharedConstants
}  // namespace sv
