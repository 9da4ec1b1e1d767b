#pragma once
// The large page the open benchmarks read: about 5 MB of table rows, links, quoted values,
// comments and plain text, lines ended by CR LF.
#include <string>

namespace bench {

inline std::string fiveMegabytePage() {
    std::string page = "<HTML>\r\n<HEAD>\r\n<TITLE>Big page</TITLE>\r\n</HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n";
    const std::string rows =
        "<TABLE BORDER=\"1\" WIDTH=\"100%\">\r\n<TR><TD>Cell text</TD><TD><A HREF=\"page.htm\">a link</A></TD></TR>\r\n"
        "</TABLE>\r\n<!-- a comment -->\r\n<P>Some <B>bold</B> and <I>italic</I> words of plain text.</P>\r\n";
    while (page.size() < (5u << 20)) page += rows;
    return page + "</BODY>\r\n</HTML>\r\n";
}

} // namespace bench
