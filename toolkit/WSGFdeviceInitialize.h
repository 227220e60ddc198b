// The toolkit's device layer: the application object every widget, font and
// picture of the toolkit needs.
// Qt side: toolkit/qt/DeviceInitialize.cpp.
#pragma once

// Creates the toolkit's application object when none exists yet; calling it
// again does nothing. Returns 1.
long WSGFdeviceInitialize();
