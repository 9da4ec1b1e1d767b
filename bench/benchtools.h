#pragma once
// Small helpers of the benchmarks that time the suite next to a standard tool over the same files.
#include <spawn.h>
#include <sys/wait.h>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace benchtools {

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs a program with an argument vector (no shell) and waits for it.
inline void runProgram(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0].c_str(), nullptr, nullptr, args.data(), environ) != 0) return;
    int status = 0;
    waitpid(pid, &status, 0);
}

// A page of table rows, links, paragraphs and comments, about `bytes` long (`tags`: how many).
inline std::string makePage(std::size_t bytes, std::size_t* tags = nullptr) {
    std::string page = "<HTML>\r\n<HEAD>\r\n<TITLE>Generated page</TITLE>\r\n</HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n"
                       "<TABLE BORDER=\"1\" WIDTH=\"100%\">\r\n";
    page.reserve(bytes + 1024);
    std::size_t count = 9;
    for (int row = 0; page.size() < bytes; ++row) {
        const std::string n = std::to_string(row);
        page += "<TR><TD ALIGN=\"left\">cell " + n + "</TD><TD><A HREF=\"page" + n + ".htm\">link " + n +
                "</A></TD></TR>\r\n<!-- row " + n + " -->\r\n<P>Text with <B>bold</B> and <I>italic</I> words, "
                "and a sentence or two of plain prose between the tags, as a page of articles has: "
                "the rows of this table list the pages of the site, one link each, with a short note "
                "on what the reader finds there and when the page was last looked at by the people who "
                "keep the site up to date week after week.</P>\r\n";
        count += 14;
    }
    page += "</TABLE>\r\n</BODY>\r\n</HTML>\r\n";
    if (tags) *tags = count + 4;
    return page;
}

// Text of `size` bytes with exactly `matches` occurrences of "<b>", evenly spread, CR LF lines.
inline std::string makeMatchText(std::size_t size, int matches) {
    const std::string line = "<P>Some ordinary text of a page, with words and more words.</P>\r\n";
    const std::string hit = "<P>A <b>bold</b> word.</P>\r\n";
    const std::size_t chunkSize = size / static_cast<std::size_t>(matches);
    std::string chunk = hit;
    while (chunk.size() < chunkSize) chunk += line;
    chunk.resize(chunkSize - 2);
    chunk += "\r\n";
    std::string out;
    out.reserve(size);
    for (int i = 0; i < matches; ++i) out += chunk;
    out.resize(size, ' ');
    return out;
}

} // namespace benchtools
