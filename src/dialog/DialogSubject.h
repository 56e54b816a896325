/*
 * Keeps one on/off flag per conversation subject and finds a flag by its subject ID. The ID is
 * turned into its index in dialog::kSubjects, and the same index picks a member pointer from
 * kFlags, so the two lists must stay in the same order. A swapped pair would still compile and
 * quietly switch the wrong subject. Adding a subject means a new member here, its pointer in
 * kFlags and its entry in dialog::kSubjects, all at the matching position.
 */
#pragma once
// The subjects one conversation may offer: a flag per subject, true while the
// menu may list it. Made fresh for every conversation and never saved.
#include <array>
#include <string_view>

#include "dialog/DialogData.h"

namespace sv {

struct DialogSubject {
  // The one subject that starts on, so a conversation can be left unless a rule takes this away,
  // as Cecilia's last song does.
  bool sGoodbye = true;
  bool sBakery = false;
  bool sEel = false;
  bool sSteak = false;
  bool sSkewer = false;
  bool sAlbum = false;
  bool sNightOK = false;
  bool sNightNo = false;
  bool sGlass = false;
  bool sMetal = false;
  bool sMagazine = false;
  bool sMedic = false;
  bool sBandage = false;
  bool sLingzhi = false;
  bool sStall = false;
  bool sSoupKitchen = false;
  bool sDonate = false;
  bool sFishing = false;
  bool sEgg = false;
  bool sChicken = false;
  bool sBeef = false;
  bool sGold = false;
  bool sAluminium = false;
  bool sKatana = false;
  bool sWeapon = false;
  bool sBuyHouse = false;
  bool sSellSuburb = false;
  bool sSellBeach = false;
  bool sSellTown = false;
  bool sRumour = false;
  bool sTrend = false;
  bool sRating = false;
  bool sCat = false;
  bool sSlap = false;
  bool sRespond = false;
  bool sTake = false;
  bool sOwner = false;
  bool sBikini = false;
  bool sNude = false;
  bool sTrainStrength = false;
  bool sTrainEndurance = false;
  bool sTrainNo = false;
  bool sScream = false;
  bool sKickGroin = false;

  // The flag of a subject ID; nullptr for anything that is not one.
  bool* flag(std::string_view id) {
    // A negative index means the ID is unknown. It has to be caught before the cast, which would
    // turn it into a huge index into kFlags.
    const int n = dialog::subjectIndex(id);
    return n < 0 ? nullptr : &(this->*kFlags[static_cast<std::size_t>(n)]);
  }
  // Reuses the lookup above by casting const away. That lookup writes nothing, and the pointer
  // goes back out as const, so a caller with a const object still cannot change a flag.
  const bool* flag(std::string_view id) const { return const_cast<DialogSubject*>(this)->flag(id); }

  // The members in the order of dialog::kSubjects.
  static constexpr std::array<bool DialogSubject::*, dialog::kSubjectCount> kFlags{
      &DialogSubject::sGoodbye,       &DialogSubject::sBakery,         &DialogSubject::sEel,
      &DialogSubject::sSteak,         &DialogSubject::sSkewer,         &DialogSubject::sAlbum,
      &DialogSubject::sNightOK,       &DialogSubject::sNightNo,        &DialogSubject::sGlass,
      &DialogSubject::sMetal,         &DialogSubject::sMagazine,       &DialogSubject::sMedic,
      &DialogSubject::sBandage,       &DialogSubject::sLingzhi,        &DialogSubject::sStall,
      &DialogSubject::sSoupKitchen,   &DialogSubject::sDonate,         &DialogSubject::sFishing,
      &DialogSubject::sEgg,           &DialogSubject::sChicken,        &DialogSubject::sBeef,
      &DialogSubject::sGold,          &DialogSubject::sAluminium,      &DialogSubject::sKatana,
      &DialogSubject::sWeapon,        &DialogSubject::sBuyHouse,       &DialogSubject::sSellSuburb,
      &DialogSubject::sSellBeach,     &DialogSubject::sSellTown,       &DialogSubject::sRumour,
      &DialogSubject::sTrend,         &DialogSubject::sRating,         &DialogSubject::sCat,
      &DialogSubject::sSlap,          &DialogSubject::sRespond,        &DialogSubject::sTake,
      &DialogSubject::sOwner,         &DialogSubject::sBikini,         &DialogSubject::sNude,
      &DialogSubject::sTrainStrength, &DialogSubject::sTrainEndurance, &DialogSubject::sTrainNo,
      &DialogSubject::sScream,        &DialogSubject::sKickGroin,
  };
};

}  // namespace sv
