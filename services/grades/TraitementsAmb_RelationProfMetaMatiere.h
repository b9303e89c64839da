#pragma once
// Facades of the service of the teachers' running sums per subject group and
// level, on the current base: true when the operation went through, false
// when anything was raised (traced, never shown).
// Main thread only.

#include "model/tables/decl/RelationsMetaMatiere.h"

#include <cstdint>

namespace vsm::TraitementsAmb_RelationProfMetaMatiere {

// Creates the article and makes it the current one.
bool Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroMetaMatiere, uint32_t ANumeroNiveau);
bool Modifier(uint32_t ANumeroRelationProfMetaMatiere, TypeRelationProfMetaMatiere& ARelationProfMetaMatiere);

} // namespace vsm::TraitementsAmb_RelationProfMetaMatiere
