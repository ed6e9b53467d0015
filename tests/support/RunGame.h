#pragma once
// Runs the game's executable headless as a child process and collects what it prints.

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

struct GameRun {
    int status = -1;
    std::string out;
    std::string err;
    std::vector<nlohmann::json> lines;  ///< trace lines
    const nlohmann::json& State() const { return lines.back(); }
    /// Trace lines of one kind.
    std::vector<nlohmann::json> Kind(const std::string& kind) const {
        std::vector<nlohmann::json> out;
        for (const auto& l : lines) {
            if (l.value("kind", "") == kind) out.push_back(l);
        }
        return out;
    }
    bool Logged(const std::string& text) const {
        for (const auto& l : Kind("log")) {
            if (l["text"] == text) return true;
        }
        return false;
    }
};

inline std::string ShellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

/// Runs `homelife --headless <args>` (for at most two minutes); arguments are quoted, nothing is
/// interpreted by a shell. `shellPrefix`, a test's own fixed text, runs before it in the same
/// shell (a limit: "ulimit -f 4; ").
inline GameRun RunHeadless(const std::vector<std::string>& args, const std::string& scriptText = "",
                           const std::string& shellPrefix = "") {
    GameRun run;
    std::string dir = std::string(HL_BINARY_DIR) + "/tests";
    static int n = 0;
    std::string errFile =
        dir + "/run-" + std::to_string(::getpid()) + "-" + std::to_string(n++) + ".err";
    // A run that hangs (on a FIFO, say) ends as a failure with status 124, not a stuck test.
    std::string cmd = shellPrefix + "timeout -k 5 120 " +
                      ShellQuote(std::string(HL_BINARY_DIR) + "/homelife") + " --headless";
    if (!scriptText.empty()) {
        std::string scriptFile = errFile + ".jsonl";
        std::FILE* f = std::fopen(scriptFile.c_str(), "w");
        std::fputs(scriptText.c_str(), f);
        std::fclose(f);
        cmd += " --script " + ShellQuote(scriptFile);
    }
    for (const auto& a : args)
        cmd += " " + ShellQuote(a);
    cmd += " 2>" + ShellQuote(errFile);
    std::FILE* p = ::popen(cmd.c_str(), "r");
    std::array<char, 65536> buf;
    std::size_t got;
    while ((got = std::fread(buf.data(), 1, buf.size(), p)) > 0)
        run.out.append(buf.data(), got);
    int raw = ::pclose(p);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    if (std::FILE* e = std::fopen(errFile.c_str(), "r")) {
        while ((got = std::fread(buf.data(), 1, buf.size(), e)) > 0)
            run.err.append(buf.data(), got);
        std::fclose(e);
        std::remove(errFile.c_str());
    }
    std::istringstream in(run.out);
    std::string line;
    while (std::getline(in, line)) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded()) run.lines.push_back(j);
    }
    return run;
}

}  // namespace testing_support
