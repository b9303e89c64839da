#include "model/stored/NetTableAmb_Progression.h"

#include "core/options/Type_ProduitOrvandel.h"
#include "store/net/NetBase.h"

namespace vsm {

void TConvertisseurCreationProgressionParDefautAvant21::Traiter(IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
    (void)FBase;
}

void ApresInstanciationProgression(TNetBase* ANetBase, TNetXi*) {
    TDictionnaireConvertisseurs* convertisseurs = ANetBase ? ANetBase->Convertisseurs() : nullptr;
    if (!convertisseurs || ANetBase->GenreProduit() != POV_KORVANE ||
        !(ANetBase->GetVersionBase() < TypeVersion({21}, QString())))
        return;
    convertisseurs->AjouterConvertisseur(
        QString::fromUtf16(NomConvertisseurCreationProgressionParDefautAvant21),
        IPtr<IInterface>(static_cast<IConvertisseurPostLecture*>(
            Creer<TConvertisseurCreationProgressionParDefautAvant21>(ANetBase->BaseXi()))));
}

} // namespace vsm
