#ifndef EDITSTYLES_H
#define EDITSTYLES_H

// The two looks of a line edit that a Save marks: its normal style and the error style.
constexpr char normalEditStyle[] = "QLineEdit{background-color: #ffffff;border:1px solid #a1a1a1;font-size:13px;"
                                   "font-family:'Arial';}QLineEdit:hover{border:1px solid rgb(58, 65, 70);}"
                                   "QLineEdit:focus{border:1px solid rgb(94, 154, 234);}";
constexpr char errorEditStyle[] = "border:2px solid rgb(225,0,0);font-size:13px;font-family:'Arial'";

#endif // EDITSTYLES_H
