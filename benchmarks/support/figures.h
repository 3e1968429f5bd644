#pragma once

#include <ctime>
#include <functional>
#include <string_view>
#include <vector>

#include <sys/types.h>

/// On a shared machine a few runs are always disturbed, which would drag a mean along.
double Median(std::vector<double> figures);

double SecondsOn(clockid_t clock);
/// How long `work` takes on the wall clock.
double Milliseconds(const std::function<void()>& work);

/// A line of a process's status file, such as "VmRSS", in millions of bytes.
double StatusMegabytes(pid_t process, std::string_view field);
