// The career ladders, the work tasks and weeks, and the school classes: the
// fixed data every rule of jobs and school reads, each table with one reader.
#pragma once
#include <cstdint>

#include "character/Player.h"

namespace sv::career {

// A skill or attribute of the player, as a member pointer into the record.
using PlayerField = std::int32_t Player::*;

struct Employer {
  int building;
  int firstJob;            // rung 1; rung n is firstJob + n - 1
  PlayerField skill;       // the ladder skill
  const char* skillLabel;  // Job text of its name
  int talent;              // the Player.genetic that doubles work bonuses
  const char* nameID;      // Job text of the employer's name
};

struct Rung {
  int job;
  int employerBuilding;
  int rung;             // 1-5
  std::int64_t pay;     // cents per game hour
  const char* titleID;  // Journal text of the title
};

struct PromotionStep {
  int job;
  std::int32_t skillAtLeast;
  const char* skillText;
  const char* visaText;  // null: no visa test
  int experienceAtLeast;
  const char* experienceText;
  const char* successText;
  bool atCEOOffice;  // false: the HR desk decides
};

struct Task {
  int work;            // WORK code; its activity code is work + 100
  int start;           // hour
  int length;          // minutes
  const char* nameID;  // Job text
};

struct SchoolClass {
  int code;  // CLASS code
  const char* nameID;
  PlayerField raises;  // a skill counter, or intelligence / charisma
  bool attribute;      // raises an attribute by one point per eight bonuses
  const char* skillID;
  int talent;  // the genetic value that doubles the gain, 0 none
  int seatY, seatX;
};

struct School {
  int building;
  std::int64_t fee;  // cents a class
  std::int64_t Player::*due;
  SchoolClass classes[5];
};

const Employer* employerAt(int building);     // null for anything but the four employers
const Employer* employerOfJob(int job);       // null for job 0 and unknown codes
const Rung* rungOf(int job);                  // null for job 0 and unknown codes
const PromotionStep* promotionFrom(int job);  // null for job 0 and the CEOs
const Task* taskOf(int work);                 // null for 0 and unknown codes
const int* weekOf(int job);                   // five WORK codes, null for job 0
const School* schoolAt(int building);         // null outside the four schools
const SchoolClass* classOf(int code);         // by CLASS code, null for 0

// The pay of one 15-minute slice of `activity` in `job`, cents.
std::int64_t slicePay(int job, int activity);
// What one complete week of the job's tasks earns through slicePay.
std::int64_t weekPay(int job, const int* week);
// The class period of an hour: 1 for 8-10 h ... 5 for 20-22 h, else 0.
int classPeriod(int hour);
inline constexpr int kClassMinutes = 180;  // a class fills its three-hour period

}  // namespace sv::career
