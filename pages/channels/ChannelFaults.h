#ifndef CHANNELFAULTS_H
#define CHANNELFAULTS_H

// What both channel tables show for a refused field.
namespace ChannelFaults {

inline constexpr char faultStyle[] =
    "background-color: rgb(255, 255, 255);border:2px solid rgb(225,0,0);font-size:13px;font-family:'Arial'";
// The device's own wording, misspelling included.
inline constexpr char nameMessage[] = "Only 0-9, a-z, A-Z, Chinese characters, hyphen (-), uderscore (_) and blanks are allowed.";

}

#endif // CHANNELFAULTS_H
