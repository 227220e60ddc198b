/*
 * Constructors and destructors of the plain form and of WSCtform, which derives from it and adds
 * nothing here.
 */
#include "toolkit/WSCform.h"

#include "toolkit/WSCtform.h"

WSCform::WSCform(WSCbase* parent, const char* name) : WSCbase(parent, name) {}

WSCform::~WSCform() = default;

WSCtform::WSCtform(WSCbase* parent, const char* name) : WSCform(parent, name) {}

WSCtform::~WSCtform() = default;
