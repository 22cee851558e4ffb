#pragma once
// The counter-sale window's hooks that windows of the shell serve: the date
// dialogs.
void BoltieladasHivasokTelepitese();
