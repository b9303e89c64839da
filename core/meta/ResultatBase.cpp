#include "core/meta/ResultatBase.h"

#include "core/meta/ChampsRTTI.h"
#include "core/meta/ExceptionsStd.h"
#include "core/meta/ResultatDebug.h"

namespace vsm {

void DeclarerClassesResultats() {
    for (const TClasseObjetSerialisable* c : {
             &TObjetSerialisable::Classe,
             &TResultat::Classe,
             &TResultatAvecTitre::Classe,
             &TErreur_::Classe,
             &TErreur::Classe,
             &TErreurAnnulation::Classe,
             &TResultatBase::Classe,
             &TResultatBaseContexteIncorrect::Classe,
             &TResultatBaseAnnulationTraitementAvecErreur::Classe,
             &TResultatBaseDroitsInsuffisants::Classe,
             &TResultatBaseAnnulationTraitementSansErreur::Classe,
             &TResultatBaseSuppressionElementImpossible::Classe,
             &TResultatBaseModificationElementImpossible::Classe,
             &TResultatBaseModificationElementParDefautImpossible::Classe,
             &TResultatLettreOriginaleInexistante::Classe,
             &TResultatRepertoireLettresOriginalesInexistant::Classe,
             &TResultatBaseLoginDejaUtilise::Classe,
             &TResultatErreurFichierPhoto::Classe,
         })
        TObjetSerialisable::DeclarerMetaInfoClasse(c);
    for (const TClasseExceptionSerialisable* c : {
             &EExceptionSerialisable::Classe,
             &EResultat::Classe,
             &EResultatAnnulation::Classe,
             &TExceptionFichierExistant::Classe,
             &EExceptionErreurCreationIndex::Classe,
         })
        EExceptionSerialisable::DeclarerMetaInfoClasse(c);
    TFluxSerialisable::DeclarerMetaInfoClasse(&TFluxSerialisable::Classe);
}

} // namespace vsm
