#include "core/meta/ResultatBase.h"

#include "core/meta/ChampsRTTI.h"
#include "core/meta/ExceptionsStd.h"
#include "core/meta/ResultatDebug.h"

namespace vsm {

namespace {
template <class T>
IPtr<IResultat> CreerTableau(bool AIndicateur) {
    T* r = Creer<T>();
    r->SetIndicateur(AIndicateur);
    return IPtr<IResultat>(static_cast<IResultat*>(r));
}
} // namespace

IPtr<IResultat> CreerResultatSuppressionTableauPartielle(bool AIndicateur) {
    return CreerTableau<TResultatBaseSuppressionTableauPartielle>(AIndicateur);
}
IPtr<IResultat> CreerResultatModificationTableauPartielle(bool AIndicateur) {
    return CreerTableau<TResultatBaseModificationTableauPartielle>(AIndicateur);
}
IPtr<IResultat> CreerResultatCreationTableauPartielle(bool AIndicateur) {
    return CreerTableau<TResultatBaseCreationTableauPartielle>(AIndicateur);
}

void DeclarerClassesResultats() {
    for (const TClasseObjetSerialisable* c : {
             &TObjetSerialisable::Classe,
             &TResultat::Classe,
             &TResultatAvecTitre::Classe,
             &TErreur_::Classe,
             &TErreur::Classe,
             &TErreurAnnulation::Classe,
             &TResultatBase::Classe,
             &TResultatOperationTableau::Classe,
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
             &TResultatBaseSuppressionTableauPartielle::Classe,
             &TResultatBaseModificationTableauPartielle::Classe,
             &TResultatBaseCreationTableauPartielle::Classe,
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
