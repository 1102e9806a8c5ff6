/*
 * Sends each log line to one replaceable sink, which is Print until SetSink puts another in place.
 * A single mutex covers both the call of the sink and its replacement.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "platform/core/Error.h"

namespace rz {
namespace {

// Recursive, because the sink runs with the lock held and may itself log a line.
std::recursive_mutex sinkMutex;

Log::Sink& CurrentSink() {
    static Log::Sink sink = Log::Print;
    return sink;
}

std::string WithoutColorTags(std::string line) {
    for (const char* tag : {"<color=", "</color"}) {
        // The search resumes where the tag was cut out: "<color=red>Hi</color>" becomes "Hi". A
        // tag without its '>' stays.
        for (size_t at = line.find(tag); at != std::string::npos; at = line.find(tag, at)) {
            const size_t end = line.find('>', at);
            if (end == std::string::npos) break;
            line.erase(at, end - at + 1);
        }
    }
    return line;
}

} // namespace

void Log::Write(Level level, const std::string& line) {
    const std::scoped_lock lock(sinkMutex);
    CurrentSink()(level, line);
}

Log::Sink Log::SetSink(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    return std::exchange(CurrentSink(), std::move(sink));
}

void Log::Print(Level level, const std::string& line) {
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::FILE* stream = level == Level::Info ? stdout : stderr;
    std::fprintf(stream, "%s%s\n", prefix, WithoutColorTags(line).c_str());
    std::fflush(stream);
}

void LogException(const std::exception& exception) {
    Log::Error("Exception: {}", exception.what());
}

} // namespace rz
