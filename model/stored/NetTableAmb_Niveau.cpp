#include "model/stored/NetTableAmb_Niveau.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/settings/PaysDistribution.h"
#include "model/tables/TableAmb_Niveau.h"
#include "platform/rtl/ComparaisonLocale.h"
#include "store/net/NetBase.h"

namespace vsm {

namespace {

TXiNiveau* TableNiveaux(TBaseXi* ABase) {
    return ABase ? static_cast<TXiNiveau*>(TableNetDansBase<TXiNiveau>(ABase)) : nullptr;
}

} // namespace

TypeOrigineCreationNiveau OrigineDeLibelleNiveauKorAvant12(const QString& ALibelle) {
    static const char16_t* const textes[] = {u"6EME", u"5EME", u"4EME", u"3EME", u"2ND", u"1ERE", u"TERMINALE"};
    uint8_t origine = 1;
    for (const char16_t* texte : textes) {
        if (AnsiSameText(ALibelle, QString::fromUtf16(texte)))
            return TypeOrigineCreationNiveau(origine);
        ++origine;
    }
    return OCN_Utilisateur;
}

void TNetNiveauKORAvant12_0_0::CompleterLecture(const TypeNetNiveauKORAvant12_0_0&, TypeNiveau& ADestination,
                                                IPtr<IErreur>&, uint8_t AGenre) {
    if (AGenre == GenreConversionSuppression)
        return;
    ADestination.OrigineCreation = OrigineDeLibelleNiveauKorAvant12(ADestination.Libelle);
}

void TNetNiveauAmberonAvant21_0_0::CompleterLecture(const TypeNetNiveauAmberonAvant21_0_0& ASource,
                                                    TypeNiveau& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = TypeOrigineCreationNiveau(ASource.OrigineCreation & 0xFF);
}

void TNetNiveauAmberonAvant22_0_0::CompleterLecture(const TypeNetNiveauAmberonAvant22_0_0&, TypeNiveau& ADestination,
                                                    IPtr<IErreur>&, uint8_t) {
    // The single set of these files is not carried over: both stages start empty.
    for (auto& options : ADestination.OptionsDemandeFamille)
        options = {};
    for (auto& options : ADestination.OptionsDecisionOrientation)
        options = {};
    for (auto& nombre : ADestination.NombreMaxDemandeFamille)
        nombre = 0;
}

uint32_t TGestionnaireArticlesInitiauxNiveau::CreerNiveauInitial(bool ASansCreation, const QString& ALibelle,
                                                                 TypeOrigineCreationNiveau AOrigine) {
    TXiNiveau* niveaux = TableNiveaux(BaseXiAmb());
    if (!niveaux)
        return 0;
    uint32_t numero = niveaux->GetNumeroParOrigine(AOrigine);
    if (numero != 0) {
        if (FMettreAJourLibelles && !ASansCreation) {
            try {
                TypeNiveau n;
                niveaux->LireArticle(numero, n);
                if (n.Libelle != ALibelle) {
                    n.Libelle = ALibelle;
                    niveaux->Modifier(numero, n);
                }
            } catch (const Exception& e) {
                DebugLogger().logln(QStringLiteral("Niveau %1 non renommé : %2").arg(ALibelle, e.Message()));
            }
        }
        return numero;
    }
    numero = niveaux->GetNumeroParLibelle(ALibelle);
    if (numero == 0 && !ASansCreation) {
        try {
            TypeNiveau n;
            niveaux->InitialiserArticle(n);
            n.Libelle = ALibelle;
            numero = niveaux->Creer(n);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Niveau %1 non créé : %2").arg(ALibelle, e.Message()));
            numero = 0;
        }
    }
    if (numero != 0 && !ASansCreation) {
        try {
            TypeNiveau n;
            niveaux->LireArticle(numero, n);
            n.OrigineCreation = AOrigine;
            niveaux->Modifier(numero, n);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Niveau %1 : origine non donnée : %2").arg(ALibelle, e.Message()));
        }
    }
    return numero;
}

void TGestionnaireArticlesInitiauxNiveau::DeclarerArticlesParDefaut(bool ASansCreation) {
    TXiNiveau* niveaux = TableNiveaux(BaseXiAmb());
    if (!niveaux)
        return;
    const TChaineRessource* libelles[] = {&NetTableAmb_Niveau_RS_6EME,     &NetTableAmb_Niveau_RS_5EME,
                                          &NetTableAmb_Niveau_RS_4EME,     &NetTableAmb_Niveau_RS_3EME,
                                          &NetTableAmb_Niveau_RS_2NDE,     &NetTableAmb_Niveau_RS_1ERE,
                                          &NetTableAmb_Niveau_RS_TERMINALE};
    uint32_t rang = 1;
    for (const TChaineRessource* libelle : libelles) {
        const uint32_t numero =
            CreerNiveauInitial(ASansCreation, ChargerChaineRessource(*libelle), TypeOrigineCreationNiveau(rang));
        niveaux->SetNiveauStandard(rang, numero);
        ++rang;
    }
}

void ApresInstanciationNiveau(TNetBase* ANetBase, TNetXi*) {
    auto* base = ANetBase ? dynamic_cast<TBaseXiAmb*>(ANetBase->BaseXi()) : nullptr;
    TXiNiveau* niveaux = TableNiveaux(base);
    if (!niveaux)
        return;
    const bool mettreAJour =
        PaysDeDistribution() == IBP_ITALIE &&
        TypeVersion(ANetBase->GetVersionBase().Numeros, QString()) < TypeVersion(std::vector<uint8_t>{22}, QString());
    base->DeclarerGestionnaireArticlesInitiaux(
        niveaux->ClasseTable(),
        IPtr<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxNiveau>(base, mettreAJour)));
}

} // namespace vsm
