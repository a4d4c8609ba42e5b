// The names and message numbers by which the programs, the manager and the viewer reach each other.
#pragma once

#include <cstddef>
#include <string_view>

namespace vx {

/// The manager's mailbox.
constexpr std::string_view managerPeer = "PKManWClass";
/// Asks the manager to read the position list again.
constexpr int refreshPositionsMessage = 1909;
/// Exists while a load transfer is going on.
constexpr std::string_view loadTransferEvent = "Kaltenbrun Ostmarken LoadTransferData";

/// The viewer's mailbox.
constexpr std::string_view viewerPeer = "ListerWClass";
/// Asks the viewer to show the list that its shared area names.
constexpr int showListMessage = 1159;
/// The viewer creates this area. The list's name stands at the offset, in the Windows code page, ended by a NUL.
constexpr std::string_view viewerArea = "dllmemfilemap";
constexpr std::size_t viewerAreaSize = 4096;
constexpr std::size_t listNameOffset = 3750;

/// Whoever starts a program with a new work header leaves the old one here. It is put back if the start is refused.
constexpr std::string_view workHeaderBackup = "arbi.bak";

/// Held by the one interactive program that may run.
constexpr std::string_view instanceLockName = "Shared_Memory_Vestrix_PK kitbase.dll";

} // namespace vx
