#pragma once
// Facade of the assessment-service link service on the current base: true
// when the operation went through, false when anything was raised (traced,
// never shown). The variant without a number works on the current link.
// Main thread only.

#include <cstdint>

namespace vsm::TraitementsAmb_RelationDevoirService {

bool ModifierService(uint32_t ANumeroRelationDevoirService, uint32_t ANumeroService);
bool ModifierService(uint32_t ANumeroService);

} // namespace vsm::TraitementsAmb_RelationDevoirService
