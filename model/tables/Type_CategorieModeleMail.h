#pragma once
// The category of an e-mail model and its checked conversion into the integer
// the model's record stores.

#include "model/tables/decl/MailsEtSMSEnvoyes.h"

#include <cstdint>

namespace vsm {

// The ordinal of ACategorie; ERangeError for a value outside the enumeration.
int32_t CategorieModeleMailVersEntier(TypeCategorieModeleMail ACategorie);

} // namespace vsm
