/*
 * Gives the whole game one set of compile-time integers, with no types, functions or state of its
 * own. Some are identities, such as screens, activities, jobs, items and news, which are stored in
 * a field and compared. The others are quantities, such as cents, minutes, hours and pixels, which
 * go into sums. Changing a quantity retunes the game, while renumbering an identity changes what
 * an already stored number means. Several families are tied by arithmetic rather than by a table,
 * so their numbers have to move together. ScreenReport.cpp is a typical reader: it compares
 * `panel` with the screen codes to choose the words it logs.
 */
#pragma once
#include <cstdint>

#include "world/WorldConstants.h"

// The one table of named integer codes that the game uses instead of literal
// numbers. The main game object, the conversation screen and the tile world all
// read it, so every value here is also part of the saved games and data files.
// The tile world's own codes (grid, directions, creature actions, areas,
// vehicles, people) are in world/WorldConstants.h, included here.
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
// Names must stay unique across all of namespace sv, not just in this table. A second variable of
// the same name declared directly in sv would make the unqualified use ambiguous and stop the
// build. Each constant is `inline`, so the many sources that include this header share one
// definition instead of clashing at link time.
inline namespace sharedConstants {

// Screen codes held in `panel`: which screen owns input. 10, 29 and 31 are free.
inline constexpr std::int32_t MAINMENUPANEL = 1;
// The screen codes start at 1, which leaves 0 for no screen at all: the log's name table gives
// `panel` 0 the word "none".
inline constexpr std::int32_t LOADGAMEPANEL = 2;
inline constexpr std::int32_t SAVEGAMEPANEL = 3;
inline constexpr std::int32_t ACHIEVEPANEL = 4;
inline constexpr std::int32_t FURNITUREPANEL = 5;
inline constexpr std::int32_t CREDITSPANEL = 6;
inline constexpr std::int32_t CHARACTERPANEL = 7;
inline constexpr std::int32_t DISCLAIMPANEL = 8;
inline constexpr std::int32_t INTROPANEL = 9;
// The screen report holds this one back for longer than the others. Besides waiting until no tween
// is running, it waits for `dashboardWired`, so a "dashboard" line in the log means that its input
// is connected as well.
inline constexpr std::int32_t DASHBOARDPANEL = 11;
inline constexpr std::int32_t MAPPANEL = 12;
inline constexpr std::int32_t CITYMAPPANEL = 13;
inline constexpr std::int32_t WORKPANEL = 14;
inline constexpr std::int32_t SCHOOLPANEL = 15;
// The log's word for a screen need not echo the constant: this one is logged as "wardrobe",
// DIALOGPANEL as "conversation" and ASSETPANEL as "inventory". Search the log for the words in
// kScreenNames, not for the names used here.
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
// For this code the log line also carries the text of the question, provided the confirm panel
// exists, so two different questions in a row give two lines although `panel` stays 28. While the
// window's close question is up, the screen under it is named too, from `closeReturnPanel`.
inline constexpr std::int32_t CONFIRMPANEL = 28;
inline constexpr std::int32_t TAXIPANEL = 30;
inline constexpr std::int32_t GAMEENDINGPANEL = 32;
inline constexpr std::int32_t ASSETPANEL = 33;
inline constexpr std::int32_t STOREPANEL = 34;
inline constexpr std::int32_t SELLPANEL = 35;
inline constexpr std::int32_t STASHPANEL = 36;
inline constexpr std::int32_t STOVEPANEL = 37;
// The highest screen code. A new screen can take a free number or go on from 39, and it also needs
// a row in kScreenNames in ScreenReport.cpp. Without that row it still works in the log, but only
// as its number, for example "screen 39".
inline constexpr std::int32_t OPTIONPANEL = 38;

// Game minutes of one activity slice or priced action, and the map screen's
// pixels per tile.
inline constexpr std::int32_t TIMESLICE = 15;
// Tiles become pixels by multiplying: ten tiles down the map span 160 pixels. The vertical and
// horizontal sizes are separate constants that happen to be equal, so use the one for the axis at
// hand, or a later change to one of them will skew the other.
inline constexpr std::int32_t SECTORPIXELY = 16;
inline constexpr std::int32_t SECTORPIXELX = 16;

// Opening days of a building; the building list stores them by these names.
inline constexpr std::int32_t OPENEVERYDAY = 1;
// The two codes are alternatives, not bit flags to be combined: 1 and 2 together would make 3,
// which has no name here. 0 has no name either, so an unset value matches neither.
inline constexpr std::int32_t OPENWEEKDAY = 2;

// Cents added each game day to the rent and bills of the home lived in.
inline constexpr std::int32_t HOMEFLATRENT = 400;
// Rent and bill are separate amounts for the same home, and both are added per day. A flat comes
// to 400 + 100 = 500 cents a day, an apartment to 800 + 200 = 1000 and a condo to 1500 + 400 =
// 1900, so seven days in an apartment add 7000 cents.
inline constexpr std::int32_t HOMEAPARTMENTRENT = 800;
inline constexpr std::int32_t HOMECONDORENT = 1500;
inline constexpr std::int32_t HOMEFLATBILL = 100;
inline constexpr std::int32_t HOMEAPARTMENTBILL = 200;
inline constexpr std::int32_t HOMECONDOBILL = 400;
// The bills cover four homes but the rents above only three: there is no rent constant to pair
// with this one. Code that picks a rent by the kind of home therefore needs a separate case for
// the townhouse. The bills double from home to home, 100, 200, 400, 800, which the rents do not.
inline constexpr std::int32_t HOMETOWNHOUSEBILL = 800;

// Cents: tuition per class, day passes, one internet game, cinema and theatre.
inline constexpr std::int32_t RATEBUSINESSSCHOOL = 1000;
// Tuition rises by 1000 cents from school to school, in the same order as the class codes further
// down: business, law, art, technical. The price is for a single class, so all five law classes
// taken once come to 5 * 2000 = 10000 cents.
inline constexpr std::int32_t RATELAWSCHOOL = 2000;
inline constexpr std::int32_t RATEARTSCHOOL = 3000;
inline constexpr std::int32_t RATETECHSCHOOL = 4000;
// From here to RATEROOMDAILY the price buys a day, not a visit or a number of minutes. Compare it
// with the hourly pay below: at 400 cents an hour, a pass of 1000 cents takes two and a half hours
// of work.
inline constexpr std::int32_t RATEGYMDAILY = 1000;
inline constexpr std::int32_t RATEYOGADAILY = 1000;
inline constexpr std::int32_t RATEDANCEDAILY = 2000;
inline constexpr std::int32_t RATESPADAILY = 3000;
inline constexpr std::int32_t RATEROOMDAILY = 1000;
// This price and the two tickets after it are paid per go, unlike the day passes above, so the
// cost grows with the count: three games come to 600 cents.
inline constexpr std::int32_t RATEINTERNET = 200;
inline constexpr std::int32_t MOVIETICKET = 400;
inline constexpr std::int32_t SHOWTICKET = 2000;

// Activities, held in `activity` and used as target codes. A work-task activity
// is 100 plus the WORK code of the same name.
inline constexpr std::int32_t ACTSLEEP = 1;
// The numbering begins at 1 for ACTSLEEP, so an activity of 0 names nothing in this list. The
// screen report prints the bare number, and since the number is part of the key it compares, going
// from 0 to 2 on an unchanged screen writes a new line.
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
// 31 and 32 are skipped here. Keep the gap: closing it by counting on from ACTMUSHROOM would shift
// the codes that follow, and a stored 33 would no longer mean this activity.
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
// The four ride codes 71-74 stand in the same order as the vehicle items 16-19, each 55 higher:
// ITEMSMALLCAR is 17 and ACTRIDESMALLCAR is 72. Keep the two runs in step when adding or moving a
// vehicle.
inline constexpr std::int32_t ACTRIDESCOOTER = 71;
inline constexpr std::int32_t ACTRIDESMALLCAR = 72;
inline constexpr std::int32_t ACTRIDESEDANCAR = 73;
inline constexpr std::int32_t ACTRIDELUXURYCAR = 74;
// Refuelling sits between two runs of vehicle codes. A range test meant for riding has to end at
// 74, because one running from 71 to 79 would take in this activity as well.
inline constexpr std::int32_t ACTREFUEL = 75;
// The second run of four by vehicle, 76-79, in the order of the ride codes and each 5 higher: 71
// pairs with 76 and 74 with 79. Against the vehicle items the distance is 60, as in 16 to 76.
inline constexpr std::int32_t ACTJERRYSCOO = 76;
inline constexpr std::int32_t ACTJERRYSMALL = 77;
inline constexpr std::int32_t ACTJERRYSEDAN = 78;
inline constexpr std::int32_t ACTJERRYLUXURY = 79;
inline constexpr std::int32_t ACTFAINTED = 80;
// The last of the everyday codes. 82 to 101 are unused, which leaves room for new activities
// without touching the work tasks, whose place above 100 is fixed by their own numbering.
inline constexpr std::int32_t ACTLEAVECITY = 81;
// The work tasks begin here: WORKCLIENTMEETING is 2, so its activity is 102. Taking 100 away again
// gives the task, as in 141 - 100 = 41 for WORKSHOWMEETING. Changing either side alone breaks the
// pair, and a new task needs both constants.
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
// The jumps from 135 to 138 and on to 140 copy the gaps in the task codes, where 36, 37 and 39 are
// unused. They have to stay for the distance of 100 to hold.
inline constexpr std::int32_t ACTSEWCLOTH = 138;
inline constexpr std::int32_t ACTINVOICE = 140;
inline constexpr std::int32_t ACTSHOWMEETING = 141;
// The exception above 100: there is no task code 55, and no start hour or length for part-time
// work in the tables below. Taking 100 away from this code gives a number that names no task, so
// test for it before converting. It is also the highest activity, and new ones have to stay below
// the districts, which begin at 201.
inline constexpr std::int32_t ACTPARTTIME = 155;

// Jobs: unemployed, then four ladders of five rungs, lowest first (advertising
// 1-5, law 6-10, fashion 11-15, modelling 16-20).
inline constexpr std::int32_t JOBUNEMPLOYED = 0;
// With five rungs to a ladder, the ladder is (job - 1) / 5 and the rung (job - 1) % 5, both
// counted from 0. JOBFASHIONDESIGN is 13, so 12 / 5 = 2 gives the third ladder and 12 % 5 = 2 the
// third rung. Unemployed is 0 and has to be ruled out first, as 0 - 1 gives no rung.
inline constexpr std::int32_t JOBADCLERK = 1;
inline constexpr std::int32_t JOBACCOUNTEXEC = 2;
inline constexpr std::int32_t JOBACCOUNTMANAGER = 3;
inline constexpr std::int32_t JOBADDIRECTOR = 4;
inline constexpr std::int32_t JOBADCEO = 5;
// A new ladder starts at 6, 11 and 16. Job + 1 is the next rung up only within a ladder: one past
// JOBADCEO, 5, is the lowest law job and not a promotion.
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
// In the first three ladders the pay doubles at each rung, from 400 to 6400. The rates are per
// hour, so in integer sums multiply by the minutes before dividing: 400 * 15 / 60 = 100 cents for
// one slice, while 15 / 60 taken first gives 0. All the rates divide by 4, so a slice of 15
// minutes comes to whole cents.
inline constexpr std::int32_t PAYADCLERK = 400;
inline constexpr std::int32_t PAYACCOUNTEXEC = 800;
inline constexpr std::int32_t PAYACCOUNTMANAGER = 1600;
inline constexpr std::int32_t PAYADDIRECTOR = 3200;
inline constexpr std::int32_t PAYADCEO = 6400;
// The pay starts again at 400 with each ladder. As the list also has part-time pay in front, its
// position is one more than the job code: the law clerk, job 6, is the seventh entry.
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
// The modelling ladder leaves the doubling pattern: the second rung pays eight times the first,
// 3200 against 400. Its pay cannot be worked out from the rung as in the other ladders and has to
// be looked up by name.
inline constexpr std::int32_t PAYMODEL = 3200;
inline constexpr std::int32_t PAYSUPERMODEL = 6400;
// Pay falls here, from 6400 for the supermodel below to 3200, before the top rung brings it back
// to 6400. Code must not assume that a higher job number pays more: an eight-hour day earns 25600
// cents on this rung and 51200 on the one before.
inline constexpr std::int32_t PAYMODELDIRECTOR = 3200;
inline constexpr std::int32_t PAYMODELCEO = 6400;

// Work tasks of a working day.
inline constexpr std::int32_t WORKCLIENTMEETING = 2;
// Task codes come in runs with gaps between them: 2-7, 11-13, 21-24, 31-35, then 38, 40 and 41.
// They are neither consecutive nor tied to the job numbers, so a loop from 2 to 41 meets numbers
// that are no task.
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
// The last three tasks stand apart from the runs above. Each task has four constants that belong
// together: this code, the activity 100 higher, a start hour and a length in minutes. Add or
// remove them as a set.
inline constexpr std::int32_t WORKSEWCLOTH = 38;
inline constexpr std::int32_t WORKINVOICE = 40;
inline constexpr std::int32_t WORKSHOWMEETING = 41;

// Hour of the day each work task starts.
inline constexpr std::int32_t WORKCLIENTMEETINGSTART = 9;
// Starts are whole hours on a 24-hour clock, while the lengths below are minutes, so convert
// before adding: 9 * 60 + 480 = 1020 minutes, which is 17:00.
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
// The one task that does not start at 9. With its 240 minutes it runs from 18:00 to 22:00. There
// are 360 minutes between its start and midnight, so a longer show, or a later start, could carry
// it into the next day.
inline constexpr std::int32_t WORKRUNAWAYSHOWSTART = 18;
inline constexpr std::int32_t WORKCATWALKREHEARSALSTART = 9;
inline constexpr std::int32_t WORKPHYSICALTRAININGSTART = 9;
inline constexpr std::int32_t WORKPSYCHIATRISTSESSIONSTART = 9;
inline constexpr std::int32_t WORKSEWCLOTHSTART = 9;
inline constexpr std::int32_t WORKINVOICESTART = 9;
inline constexpr std::int32_t WORKSHOWMEETINGSTART = 9;

// Game minutes each work task lasts.
inline constexpr std::int32_t WORKCLIENTMEETINGMAX = 240;
// Three lengths are in use, 120, 240 and 480 minutes, and all are whole numbers of time slices: 8,
// 16 and 32 of 15 minutes. A length that is not a multiple of 15 would leave part of a slice at
// the end. Starting at 9, a task of 480 minutes fills the day until 17:00.
inline constexpr std::int32_t WORKWRITEPROPOSALMAX = 480;
inline constexpr std::int32_t WORKACCOUNTMEETINGMAX = 240;
inline constexpr std::int32_t WORKCREATIVEMEETINGMAX = 240;
inline constexpr std::int32_t WORKREADPROPOSALMAX = 480;
inline constexpr std::int32_t WORKPRODUCTIONMEETINGMAX = 240;
inline constexpr std::int32_t WORKRESEARCHCASEMAX = 480;
inline constexpr std::int32_t WORKPREPARECASEMAX = 480;
// The court session and the psychiatrist session are the short tasks, 120 minutes each. Started at
// 9, they end at 11:00.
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
// The same arithmetic as for the jobs applies: (class - 1) / 5 is the school and (class - 1) % 5
// the place in its day, both from 0. CLASSIQ is 10, so 9 / 5 = 1 is law and 9 % 5 = 4 its last
// class. Reordering the constants within a school therefore changes the timetable, not just the
// numbers.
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
// Being well is 1 and not 0, unlike the remedy, the news and the vouchers, where 0 means none.
// Test for sickness by comparing with these codes: `sickness != 0` is true for a healthy player,
// and a field left at 0 matches neither state.
inline constexpr std::int32_t SICKFLU = 2;
inline constexpr std::int32_t CHEMLINGZHI = 1;
// The two remedies are 1 and 2 in the order used for their items, so the teas at 168 and 169 lie
// 167 above them. `chemID` holds one number, so it can name just one remedy at a time.
inline constexpr std::int32_t CHEMCRIMSON = 2;

// Items 1-196 (0 is an empty slot; 140-145 are free). Money list entries;
// ITEMGAINWRIGHT is the deed to half of the firm.
inline constexpr std::int32_t ITEMCASH = 1;
// Item codes are grouped in unbroken ranges, one for each heading below, so a kind of item can be
// told by its bounds: money 1-3, stocks 4-9, deeds 10-15, vehicles 16-19, gold 20-23. An item
// added in the wrong range would be taken for the wrong kind by such a test.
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
// The order of the vehicles matters beyond this list: the ride activities repeat it 55 higher and
// the activities from ACTJERRYSCOO on 60 higher. ITEMSEDANCAR, 18, pairs with 73 and 78.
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
// Paper and scrap fill 24-29, with the paper first: a test for scrap alone starts at 26.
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
// Ingredients and raw food take 34-79. The range has no free number, so a new ingredient has to be
// placed elsewhere, and a test by bounds would then need to name it as well.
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
// A whole fish is usually followed by its fillet, as 62 and 63 or 65 and 66, but the catfish has
// no fillet code. Adding 1 to this item gives the whole sardine, so the step from fish to fillet
// needs a case by name.
inline constexpr std::int32_t ITEMWHOLECATFISH = 64;
inline constexpr std::int32_t ITEMWHOLESARDINE = 65;
inline constexpr std::int32_t ITEMSARDINEFILLET = 66;
inline constexpr std::int32_t ITEMWHOLEMACKEREL = 67;
inline constexpr std::int32_t ITEMMACKERELFILLET = 68;
inline constexpr std::int32_t ITEMWHOLEEEL = 69;
inline constexpr std::int32_t ITEMEELFILLET = 70;
inline constexpr std::int32_t ITEMRAWPOTATO = 71;
// Separate from ITEMRAWPOTATO, with cooked items of its own at 135 and 136, where the first potato
// has 132 and 133. A comparison with one code does not cover the other.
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
// The items ending in 2 have codes of their own. A check for a chicken burger that should accept
// both has to name 107 and 108, and likewise 113 and 114 for beef.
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
// The end of prepared food, 80-139. The free numbers 140-145 follow directly, so up to six dishes
// can be added while the food stays one unbroken range.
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
// Forage comes in pairs and three stages, each stage 2 above the last: raw 164 and 165, powder 166
// and 167, tea 168 and 169. Lingzhi is the even number and crimson the odd one throughout.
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
// The four firearms 187-190 are followed by their ammunition in the same order, so the ammunition
// is the weapon plus 4: pistol 187 and 191, SMG 188 and 192, shotgun 189 and 193, rifle 190 and
// 194. A fifth firearm put between them would break that distance.
inline constexpr std::int32_t ITEMPISTOL = 187;
inline constexpr std::int32_t ITEMSMG = 188;
inline constexpr std::int32_t ITEMSHOTGUN = 189;
inline constexpr std::int32_t ITEMRIFLE = 190;
inline constexpr std::int32_t ITEMPISTOLAMMO = 191;
inline constexpr std::int32_t ITEMSMGAMMO = 192;
inline constexpr std::int32_t ITEMSHOTGUNSHELL = 193;
inline constexpr std::int32_t ITEMRIFLEAMMO = 194;
inline constexpr std::int32_t ITEMPHONE = 195;
// The highest item code. A table indexed directly by item needs 197 elements, from the empty slot
// 0 up to 196, and has to grow if an item is added after this one.
inline constexpr std::int32_t ITEMCAMERA = 196;

// News: the headline of the day (`news`, 0 none).
inline constexpr std::int32_t NEWSPETTYCRIME = 1;
// Headlines run from 1 to 34 without a gap. Since 0 stands for none, an array that holds only the
// headlines is indexed by `news` - 1, and 0 has to be ruled out before that.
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
// The last headline. A new one goes after it as 35, because inserting it higher up would make a
// stored `news` value point to a different story.
inline constexpr std::int32_t NEWSCATFISH = 34;

// Looping sounds (`currentSoundPlaying`, 0 none; 9 is free).
inline constexpr std::int32_t SOUNDCITYAMBIENCE1 = 1;
inline constexpr std::int32_t SOUNDCITYAMBIENCE2 = 2;
inline constexpr std::int32_t SOUNDCITYAMBIENCE3 = 3;
inline constexpr std::int32_t SOUNDCITYRAIN = 4;
inline constexpr std::int32_t SOUNDOFFICE = 5;
inline constexpr std::int32_t SOUNDRESTAURANT = 6;
inline constexpr std::int32_t SOUNDMALL = 7;
inline constexpr std::int32_t SOUNDDANCE = 8;
// Numbering resumes at 10, one past the free number, so position in this list and code differ from
// here on: the car is the ninth sound but has code 10.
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
// The highest sound code. `currentSoundPlaying` holds a single code, so of these loops it can name
// only one at a time: setting the shore loses the record of what was there before.
inline constexpr std::int32_t SOUNDSHORE = 22;

// Documents: document n is held when element n - 1 of `documentID` is not 0.
inline constexpr std::int32_t DOCTREND = 1;
// The number is one more than the index: this document is element 1 of `documentID`, and
// DOCMAFIA2, 5, is element 4, so the array needs at least five elements. Using the code itself as
// the index would read the next document's entry.
inline constexpr std::int32_t DOCSARAH = 2;
inline constexpr std::int32_t DOCCECILIA = 3;
inline constexpr std::int32_t DOCMAFIA1 = 4;
inline constexpr std::int32_t DOCMAFIA2 = 5;

// Vouchers (`promotion`, 0 none); the held balances follow this order.
inline constexpr std::int32_t PROMOSFC = 11;
// Vouchers start at 11, so a list of balances kept in this order and counted from 0 is indexed by
// the code minus 11: this one is element 1 and PROMODANCE, 20, is element 9. The value 0 for none
// has to be caught first, as it would give -11.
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
// The jobs are 1-19, and the field also holds two states that are not jobs. A test of `noticeBoard
// != 0` is therefore true for a job in hand and also for 100, when the day's job is done.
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
// The highest job on the board. New ones can go on from 20, but have to stay clear of 100, which
// already marks a finished day.
inline constexpr std::int32_t NOTICECAT = 19;

}  // namespace sharedConstants
}  // namespace sv
