// Members of the Z9 pages that the General button calls. The Z9 basic page owns them; until
// it lands they do nothing.

#include "zelktool.h"

void zelkTool::on_z9ChangePwd_cb_clicked(bool)
{
}
