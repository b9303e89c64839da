#include "model/stored/NetTableAmb_MEF.h"

#include "core/options/Type_ProduitOrvandel.h"
#include "model/tables/TableAmb_MEF.h"
#include "store/net/DictionnaireConvertisseurs.h"
#include "store/net/NetBase.h"
#include "store/net/NetXi.h"

namespace vsm {

namespace {

// Sets (or replaces) one entry of the formations' translator; nothing
// without a dictionary or translator.
void Traduire(TDictionnaireConvertisseurs* AConvertisseurs, uint32_t AAncien, uint32_t ANouveau) {
    if (!AConvertisseurs)
        return;
    IPtr<IInterface> t = AConvertisseurs->Get(QString::fromUtf16(NomTranslateurMEFKorAvant12));
    if (auto* translateur = dynamic_cast<TTranslateurCardinal*>(t.get()))
        translateur->ModifierTranslation(AAncien, ANouveau);
    else if (IPtr<ITranslateurCardinal> autre = Supports<ITranslateurCardinal>(t))
        autre->AjouterTranslation(AAncien, ANouveau);
}

} // namespace

void TNetMEFKORAvant12_0_0::CompleterLecture(const TypeNetMEFKORAvant12_0_0& ASource, TypeMEF& ADestination,
                                             IPtr<IErreur>& AErreur, uint8_t) {
    auto* formations = static_cast<TXiMEF*>(TableNetDansBase<TXiMEF>(BaseXi()));
    const uint32_t existante = formations ? formations->GetNumeroParCodes(ADestination.Code, ADestination.Code2) : 0;
    if (existante != 0) {
        Traduire(Convertisseurs(), ASource.Ident, formations->IdentDeNumero(existante));
        AErreur = IPtr<IErreur>(Creer<TErreurAbandonLectureArticle>());
        return;
    }
    Traduire(Convertisseurs(), ASource.Ident, ASource.Ident);
}

void ApresInstanciationMEF(TNetBase* ANetBase, TNetXi*) {
    TDictionnaireConvertisseurs* convertisseurs = ANetBase ? ANetBase->Convertisseurs() : nullptr;
    if (!convertisseurs || ANetBase->GenreProduit() != POV_KORVANE ||
        !(ANetBase->GetVersionBase() < TypeVersion({12}, QString())))
        return;
    convertisseurs->AjouterTranslateurCardinal(QString::fromUtf16(NomTranslateurMEFKorAvant12));
}

} // namespace vsm
