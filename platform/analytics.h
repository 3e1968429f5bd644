#pragma once

#include <functional>
#include <string>

/// The analytics service that takes named events.
class EventAnalytics {
public:
    virtual ~EventAnalytics() = default;

    /// Repairs what it can, then says whether the service can be used.
    virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter, int value) = 0;
};

/// The analytics service that follows levels and the app's life cycle.
class LevelAnalytics {
public:
    virtual ~LevelAnalytics() = default;

    virtual void Start(const std::string& appKey, const std::string& channel) = 0;
    virtual void StartLevel(const std::string& level) = 0;
    virtual void FinishLevel(const std::string& level) = 0;
    virtual void FailLevel(const std::string& level) = 0;
    virtual void ReportPause() = 0;
    virtual void ReportResume() = 0;
    virtual void ReportProcessEnd() = 0;
};
