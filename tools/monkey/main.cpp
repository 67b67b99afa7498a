// monkey: plays the real game headless with random moves, clicks, drags, typing, keys and
// waits, checking the game's invariants after every event, until the time is up. The games run
// in a child process, so that a crash or a hang is caught too; a failure is replayed and shrunk
// to the shortest play script that still fails the same way, which `play` replays.
//
// Exit status: 0 nothing found, 1 a failure found (its script is printed), 2 bad usage.
#include <CLI/CLI.hpp>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "game/orvo3.h"
#include "screens/program_data.h"
#include "tools/monkey/session.h"

namespace {

using Clock = std::chrono::steady_clock;

// A game that gives no sign of life for this long hangs.
constexpr int kHangSeconds = 20;

std::uint64_t sessionSeed(std::uint64_t seed, std::uint64_t session) {
  std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                    static_cast<std::uint32_t>(session), static_cast<std::uint32_t>(session >> 32)};
  std::uint64_t out[1];
  std::uint32_t words[2];
  seq.generate(words, words + 2);
  out[0] = (std::uint64_t{words[0]} << 32) | words[1];
  return out[0];
}

void writeAll(int fd, const std::string& text) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      _exit(4);
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

// A recorded line travels the pipe on one line; what is typed may hold any byte but a newline,
// and the monkey never types one.
std::string frame(char tag, const std::string& text) { return std::string(1, tag) + text + "\n"; }

// How a child ended, as one word that two runs can be compared by.
std::string exitSignature(int status) {
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
  return "status " + std::to_string(status);
}

struct ChildResult {
  std::vector<std::string> lines;  // 'A' frames: the actions, in order
  std::string failure;             // 'F' frame: signature
  std::string expect;              // 'E' frame
  std::string explanation;         // 'X' frame
  std::string done;                // 'D' frame: statistics
  std::vector<std::string> sessionStarts;  // 'S' frames
  bool hung = false;
  int status = 0;
};

// Runs `body` in a child whose frames come back through a pipe, until it exits or stays
// silent for `hangSeconds`. With `keepLastSession`, only the lines since the last 'S' are kept.
template <class Body>
ChildResult inChild(Body body, int hangSeconds, bool quiet, bool keepLastSession) {
  int fds[2];
  if (pipe(fds) != 0) {
    perror("pipe");
    std::exit(2);
  }
  std::cout.flush();
  std::cerr.flush();
  const pid_t pid = fork();
  if (pid < 0) {
    perror("fork");
    std::exit(2);
  }
  if (pid == 0) {
    ::close(fds[0]);
    if (quiet) {
      const int null = ::open("/dev/null", O_WRONLY);
      if (null >= 0) {
        dup2(null, 1);
        dup2(null, 2);
      }
    }
    body(fds[1]);
    _exit(0);
  }
  ::close(fds[1]);
  ChildResult result;
  std::string pending;
  char buffer[65536];
  while (true) {
    pollfd p{fds[0], POLLIN, 0};
    const int ready = poll(&p, 1, hangSeconds * 1000);
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) {
      result.hung = true;
      kill(pid, SIGKILL);
      break;
    }
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    pending.append(buffer, static_cast<std::size_t>(n));
    std::size_t start = 0;
    for (std::size_t nl; (nl = pending.find('\n', start)) != std::string::npos; start = nl + 1) {
      const char tag = pending[start];
      std::string text = pending.substr(start + 1, nl - start - 1);
      switch (tag) {
        case 'A': result.lines.push_back(std::move(text)); break;
        case 'S':
          if (keepLastSession) result.lines.clear();
          result.sessionStarts.push_back(std::move(text));
          break;
        case 'F': result.failure = std::move(text); break;
        case 'E': result.expect = std::move(text); break;
        case 'X': result.explanation = std::move(text); break;
        case 'D': result.done = std::move(text); break;
        default: break;
      }
    }
    pending.erase(0, start);
  }
  ::close(fds[0]);
  waitpid(pid, &result.status, 0);
  return result;
}

void reportFailure(int fd, const monkey::Violation& v) {
  writeAll(fd, frame('F', v.signature) + frame('E', v.expect) + frame('X', v.explanation));
}

// The signature of a failure as seen from outside the child.
std::string signatureOf(const ChildResult& r) {
  if (!r.failure.empty()) return r.failure;
  if (r.hung) return "hang";
  if (WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) return "";
  return "crash (" + exitSignature(r.status) + ")";
}

struct Replay {
  std::string signature;
  std::string expect;
  std::string explanation;
};

// Replays lines in a fresh child; the signature is empty when nothing failed.
Replay replay(play::Resources& resources, const std::vector<std::string>& lines, int hangSeconds) {
  ChildResult r = inChild(
      [&](int fd) {
        monkey::ListSource source(lines);
        const monkey::Outcome outcome = monkey::runSession(resources, source, [](const std::string&) {});
        if (outcome.failure) reportFailure(fd, *outcome.failure);
        // A line that the play tool would refuse makes a script that proves nothing.
        if (outcome.malformed) writeAll(fd, frame('F', "malformed"));
        _exit(0);
      },
      hangSeconds, /*quiet=*/true, /*keepLastSession=*/false);
  return {signatureOf(r), r.expect, r.explanation};
}

// Delta debugging: the smallest list of lines, by removing chunks and then single lines, that
// still fails with the same signature. Stops early when the time is up.
std::vector<std::string> shrink(play::Resources& resources, std::vector<std::string> lines, const std::string& signature,
                                int hangSeconds, Clock::time_point deadline, int& replays) {
  auto fails = [&](const std::vector<std::string>& candidate) {
    ++replays;
    return replay(resources, candidate, hangSeconds).signature == signature;
  };
  std::size_t chunks = 2;
  while (lines.size() >= 2 && Clock::now() < deadline) {
    const std::size_t size = lines.size();
    const std::size_t chunk = (size + chunks - 1) / chunks;
    bool reduced = false;
    for (std::size_t start = 0; start < size && Clock::now() < deadline; start += chunk) {
      std::vector<std::string> complement(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(start));
      complement.insert(complement.end(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(size, start + chunk)),
                        lines.end());
      if (!complement.empty() && fails(complement)) {
        lines = std::move(complement);
        chunks = std::max<std::size_t>(chunks - 1, 2);
        reduced = true;
        break;
      }
    }
    if (!reduced) {
      if (chunks >= size) break;
      chunks = std::min(size, chunks * 2);
    }
  }
  return lines;
}

std::string directoryOfExe() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : exe.parent_path().string();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Plays the game headless at random and checks its invariants after every event."};
  double seconds = 30;
  std::uint64_t seed = 0;
  bool seedGiven = false;
  std::uint64_t firstSession = 0;
  std::size_t perSession = 400;
  std::string out = "monkey-failure.play";
  int shrinkSeconds = 120;
  std::vector<std::string> scriptDirs;
  cli.add_option("--seconds", seconds, "how long to play")->check(CLI::PositiveNumber);
  cli.add_option_function<std::uint64_t>("--seed", [&](const std::uint64_t& s) { seed = s, seedGiven = true; },
                                         "the seed; a fresh one when not given");
  cli.add_option("--session", firstSession, "the first session to play (a failure names its session)");
  cli.add_option("--actions", perSession, "actions per game before a fresh one starts")->check(CLI::PositiveNumber);
  cli.add_option("--out", out, "where the shrunk script of a failure goes");
  cli.add_option("--shrink-seconds", shrinkSeconds, "how long shrinking may take");
  cli.add_option("--ways", scriptDirs,
                 "folders of play scripts: half the games start with the actions of one of them, cut off at random");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e) == 0 ? 0 : 2;
  }
  if (!seedGiven) seed = std::random_device{}() ^ (std::uint64_t{std::random_device{}()} << 32);

  auto data = screens::loadProgramData(game::kWindowFolders, std::cerr);
  if (!data) return 2;
  runtime::sdl::FontCache fonts(ORVO_FONT_REGULAR, ORVO_FONT_BOLD);
  runtime::sdl::PictureCache pictures(data->assetDir);
  play::Resources resources{play::ProgramKind::Orvo3, game::kTitle, std::move(data->windows), fonts, pictures, nullptr};

  // Random play alone seldom gets far past the porter: the play scripts know the ways in.
  std::vector<std::vector<std::string>> ways;
  for (const std::string& dir : scriptDirs) {
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      const std::filesystem::path& path = it->path();
      // The timeline viewer's scripts drive the other program.
      if (path.extension() != ".play" || path.string().find("/zuridev/") != std::string::npos) continue;
      if (auto lines = monkey::actionLines(path.string()); !lines.empty()) ways.push_back(std::move(lines));
    }
  }
  std::sort(ways.begin(), ways.end());

  std::cout << "monkey: seed " << seed << ", " << seconds << " s, " << perSession << " actions a game, "
            << ways.size() << " ways in" << std::endl;
  const auto started = Clock::now();
  ChildResult run = inChild(
      [&](int fd) {
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        monkey::Coverage coverage;
        std::size_t events = 0, games = 0, ended = 0;
        for (std::uint64_t session = firstSession; Clock::now() < until; ++session) {
          writeAll(fd, frame('S', std::to_string(session)));
          const std::uint64_t sub = sessionSeed(seed, session);
          monkey::RandomSource random(sub, perSession);
          // Half the games start down a way in, most of them followed to its end.
          std::vector<std::string> prefix;
          std::mt19937_64 pickRng(sub ^ 0x9e3779b97f4a7c15ULL);
          if (!ways.empty() && pickRng() % 2 == 0) {
            const auto& way = ways[pickRng() % ways.size()];
            const std::size_t cut = pickRng() % 2 == 0 ? way.size() : 1 + pickRng() % way.size();
            prefix.assign(way.begin(), way.begin() + static_cast<std::ptrdiff_t>(cut));
          }
          monkey::PrefixSource source(std::move(prefix), random);
          const monkey::Outcome outcome = monkey::runSession(
              resources, source, [fd](const std::string& line) { writeAll(fd, frame('A', line)); }, &coverage);
          events += outcome.actions;
          ++games;
          if (outcome.ended) ++ended;
          if (outcome.failure) {
            reportFailure(fd, *outcome.failure);
            _exit(0);
          }
        }
        std::ostringstream stats;
        stats << events << " " << games << " " << ended << " " << coverage.scenes.size() << " "
              << coverage.handled.size();
        for (const std::string& s : coverage.scenes) stats << " " << s;
        writeAll(fd, frame('D', stats.str()));
      },
      kHangSeconds, /*quiet=*/false, /*keepLastSession=*/true);
  const double elapsed = std::chrono::duration<double>(Clock::now() - started).count();

  const std::string signature = signatureOf(run);
  if (signature.empty() && !run.done.empty()) {
    std::istringstream in(run.done);
    std::size_t events = 0, games = 0, ended = 0, scenes = 0, handled = 0;
    in >> events >> games >> ended >> scenes >> handled;
    std::string names, name;
    while (in >> name) names += (names.empty() ? "" : " ") + name;
    std::cout << "monkey: " << events << " events in " << games << " games (" << ended << " played to their end) in "
              << elapsed << " s, " << static_cast<long>(static_cast<double>(events) / std::max(elapsed, 1e-3)) << " events/s\n"
              << "monkey: " << handled << " distinct handled events, " << scenes << " scenes and screens seen: " << names
              << "\nmonkey: no failure (seed " << seed << ")" << std::endl;
    return 0;
  }

  const std::string session = run.sessionStarts.empty() ? "?" : run.sessionStarts.back();
  const std::string what = signature.empty() ? "the game stopped without a word" : signature;
  std::cout << "monkey: FAILURE after " << elapsed << " s: " << what << "\n";
  if (!run.explanation.empty()) std::cout << "  " << run.explanation << "\n";
  std::cout << "  seed " << seed << ", session " << session << ", " << run.lines.size() << " actions in that game\n"
            << "  rerun: monkey --seed " << seed << " --session " << session << std::endl;

  // The child may have hung or crashed before its last line took effect: check that the
  // recording fails alone before shrinking it.
  const int hang = run.hung ? 10 : kHangSeconds;
  Replay first = replay(resources, run.lines, hang);
  std::vector<std::string> lines = run.lines;
  std::string expect = run.expect, explanation = run.explanation, target = signature;
  if (first.signature.empty()) {
    std::cout << "monkey: the recorded game does not fail when replayed alone; not shrunk" << std::endl;
  } else {
    target = first.signature;
    expect = first.expect;
    int replays = 0;
    const auto shrinkStart = Clock::now();
    lines = shrink(resources, lines, target, hang, shrinkStart + std::chrono::seconds(shrinkSeconds), replays);
    const Replay last = replay(resources, lines, hang);
    expect = last.expect;
    explanation = last.explanation.empty() ? explanation : last.explanation;
    std::cout << "monkey: shrunk " << run.lines.size() << " actions to " << lines.size() << " in " << replays
              << " replays, " << std::chrono::duration<double>(Clock::now() - shrinkStart).count() << " s" << std::endl;
  }

  std::ostringstream script;
  script << "# Found by the monkey: seed " << seed << ", session " << session << ".\n"
         << "# " << target << (explanation.empty() ? "" : ": " + explanation) << "\n";
  for (const std::string& line : lines) script << line << "\n";
  if (!expect.empty()) script << expect << "\n";
  std::ofstream(out, std::ios::binary) << script.str();
  std::cout << "----- " << out << "\n" << script.str() << "-----" << std::endl;

  // The script must fail in the play tool as well.
  const std::string play = directoryOfExe() + "/play";
  if (::access(play.c_str(), X_OK) == 0) {
    const std::string command = "cd '" + directoryOfExe() + "' && timeout 60 '" + play + "' '" +
                                std::filesystem::absolute(out).string() + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    std::cout << "monkey: play replays it with " << exitSignature(status) << " (0 would mean it passes)" << std::endl;
  }
  return 1;
}
