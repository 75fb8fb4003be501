// A large sweeps pool written as its data files, the same for every run: members with payments,
// and 40 sweeps of every kind (14 team, 13 player and 13 number sweeps; fun, stake and bid in
// turn), every member guessing in each number sweep, bids with cents.
#pragma once

#include <string>

namespace pool_bench {

constexpr int kTeamSweeps = 14, kPlayerSweeps = 13, kNumberSweeps = 13;
constexpr int kSweeps = kTeamSweeps + kPlayerSweeps + kNumberSweeps;

// Writes Data/members.xml and Data/sweeps.xml of a pool of `members` into the program folder,
// whose shipped teams, players and sweep options the choices are made of.
void WritePool(const std::string& program_folder, int members);

// The names of the pool's members and sweeps, in file order.
std::string MemberName(int member);
std::string SweepName(int sweep);

}  // namespace pool_bench
