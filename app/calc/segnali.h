// SPDX-License-Identifier: MIT
#pragma once
// The signals that ask quorvane-calc to end (SIGTERM, SIGINT, SIGHUP): caught,
// so that a run ends on a record boundary rather than in the middle of one.

#include <signal.h>
#include <sys/types.h>

namespace quorvane {

// Catches the three signals from now on; each one that the program was
// started with ignored (nohup, a background job) stays ignored. The first
// signal is noted, and passed on to the child given by inoltra_segnali_a; a
// second one of the same kind ends the program at once, as it would have
// without this (a reader that takes nothing can otherwise hold a write, and
// with it the program, for ever).
void raccogli_segnali_di_fine();

// The first of the three signals received since raccogli_segnali_di_fine, or 0.
int segnale_di_fine();

// The child that a signal received from now on is passed on to; 0 for none.
// A signal already received is passed on at once.
void inoltra_segnali_a(pid_t figlio);

// In a child just forked, before it runs another program: the signals this
// program catches back to their default, so that the program it runs gets
// them as it would from a shell. Safe between fork and exec.
void segnali_di_fine_predefiniti();

// The three signals held back for the object's life, so that what it covers is
// finished whatever comes: one that comes meanwhile is noted when they are let
// through again, at its end.
class SegnaliTrattenuti {
public:
    SegnaliTrattenuti();
    ~SegnaliTrattenuti();
    SegnaliTrattenuti(const SegnaliTrattenuti&) = delete;
    SegnaliTrattenuti& operator=(const SegnaliTrattenuti&) = delete;

private:
    sigset_t prima_;
};

}  // namespace quorvane
