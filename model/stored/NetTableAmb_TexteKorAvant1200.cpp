#include "model/stored/NetTableAmb_TexteKorAvant1200.h"

#include "store/net/NetBase.h"
#include "store/xi/BaseXi.h"

namespace vsm {

void ApresInstanciationTexteKorAvant1200(TNetBase* ANetBase, TNetXi* ANet) {
    if (ANet || !ANetBase || !ANetBase->BaseXi())
        return;
    // Only the older layout's files hold the texts.
    const TDescriptionNetTable& description = TInstanciateurTexte::Description();
    if (!RegleDispositionNet(description, ANetBase->GenreProduit(), ANetBase->GetVersionBase()))
        return;
    TBaseXi* base = ANetBase->BaseXi();
    if (base->GetTableDeClasse<TXiTexte>())
        return;
    auto* textes = new TXiTexteKorAvant1200();
    base->AjouterTable(textes);
    textes->DefinirAssociationGenres(&base->AssociationGenres());
    textes->DeclarerReferences();
    InstancierNetTable(description, ANetBase);
}

QString TexteKorAvant1200DIdent(TBaseXi* ABase, uint32_t AIdent, TXiClientServeur_* ATableConvertie) {
    auto* textes = ABase ? ABase->GetTableDeClasse<TXiTexte>() : nullptr;
    if (!textes || AIdent == 0)
        return QString();
    IPtr<IErreur> erreur;
    const uint32_t numero = ConvertirIdentEnNumero(textes, AIdent, false, 0, false, erreur, ATableConvertie);
    const TypeTexteKorAvant1200* texte = numero ? textes->Contenu(numero) : nullptr;
    return texte ? texte->Chaine : QString();
}

} // namespace vsm
