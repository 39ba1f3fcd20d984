#pragma once

namespace qm {

/// A software renderer takes and frees megabytes in every frame. Left to itself, the C library hands them
/// back to the kernel each time, and faulting them in again can double the frame's time; this has it keep
/// them instead.
void KeepFreedMemory();

/// Hands what is kept back to the kernel once, as when the island comes to rest and the frames after it
/// need far less than those before.
void GiveBackFreedMemory();

}  // namespace qm
