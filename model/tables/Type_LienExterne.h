#pragma once
// A link to a document: a web address or a stored file shown under a
// published label, and its stored form. Attached documents of the homework
// book and the establishment's own documents hold one.

#include "model/tables/decl/DocumentsJoints.h"
