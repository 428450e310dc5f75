#pragma once

#include <QString>

// Whether the machine has a graphics processor the web engine can draw with.
namespace GraphicsDevice {

// True when the folder of kernel graphics devices holds a render node
// ("renderD" followed by its number), the device a GPU is drawn through on
// Linux. Without one, OpenGL would run in software on the processor.
bool hasRenderNode(const QString& deviceFolder);

// The answer for this machine: on Linux from /dev/dri; elsewhere a GPU is
// taken to be there.
bool hasGpu();

} // namespace GraphicsDevice
