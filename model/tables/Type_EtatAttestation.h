#pragma once
// The texts of the states of a student's attestations (ASSR, APS, PSC1).

#include "model/tables/decl/Eleves.h"

#include <QtCore/QString>

namespace vsm {

// "Délivrée", "Non délivrée", and "Non renseigné" for any other value.
QString LibelleEtatAttestation(Type3Etats AEtat);
// The state of an exact text (case and accents count); TE_Inconnu for any other text.
Type3Etats EtatAttestationDeLibelle(const QString& ALibelle);

} // namespace vsm
