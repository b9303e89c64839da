#include "model/stored/NetTableAmb_InternetCategorie.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_InternetCategorie.h"
#include "platform/rtl/ComparaisonLocale.h"

namespace vsm {

TypeOrigineCreationInternetCategorie TNetInternetCategorieKORAvantAmberon::OrigineDuNomParDefaut(const QString& ANom) {
    struct TNom {
        const char16_t* Nom;
        TypeOrigineCreationInternetCategorie Origine;
    };
    static const TNom noms[] = {{u"Sorties", OCIC_Pre_Sorties},
                                {u"Sports", OCIC_Pre_EvenementsSportifs},
                                {u"Arts", OCIC_Pre_EvenementsArtistiques},
                                {u"Divers", OCIC_Pre_Divers}};
    if (ANom.isEmpty())
        return OCIC_Utilisateur;
    for (const TNom& n : noms)
        if (AnsiSameText(ANom, QString::fromUtf16(n.Nom)))
            return n.Origine;
    return OCIC_Utilisateur;
}

void TNetInternetCategorieKORAvantAmberon::CompleterLecture(const TypeNetInternetCategorieKORAvantAmberon& ASource,
                                                            TypeInternetCategorie& ADestination, IPtr<IErreur>&,
                                                            uint8_t) {
    ADestination.OrigineCreation = OrigineDuNomParDefaut(ASource.NomParDefaut);
}

void TGestionnaireArticlesInitiauxInternetCategorie::DeclarerArticlesParDefaut(bool ASansCreation) {
    auto* categories =
        BaseXiAmb() ? static_cast<TXiInternetCategorie*>(TableNetDansBase<TXiInternetCategorie>(BaseXiAmb())) : nullptr;
    if (!categories || ASansCreation)
        return;
    struct TLigne {
        TypeOrigineCreationInternetCategorie Origine;
        const TChaineRessource& Nom;
    };
    const TLigne lignes[] = {{OCIC_Pre_Sorties, NetTableAmb_InternetCategorie_RS_Sorties},
                             {OCIC_Pre_EvenementsSportifs, NetTableAmb_InternetCategorie_RS_Sports},
                             {OCIC_Pre_EvenementsArtistiques, NetTableAmb_InternetCategorie_RS_Arts},
                             {OCIC_Pre_Divers, NetTableAmb_InternetCategorie_RS_Divers}};
    for (const TLigne& l : lignes) {
        const QString nom = ChargerChaineRessource(l.Nom);
        try {
            if (categories->ChercherParOrigine(l.Origine) != 0)
                continue;
            TypeInternetCategorie c;
            const uint32_t numero = categories->ChercherParNom(nom);
            if (numero != 0) {
                categories->LireArticle(numero, c);
                c.OrigineCreation = l.Origine;
                categories->Modifier(numero, c);
            } else {
                categories->InitialiserArticle(c);
                c.Nom = nom;
                c.AvecReponse = true;
                c.Publiee = true;
                c.OrigineCreation = l.Origine;
                categories->Creer(c);
            }
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Catégorie %1 : %2").arg(nom, e.Message()));
        }
    }
}

} // namespace vsm
