#include "model/stored/NetTableAmb_GenreEtablissement.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/stored/InstanciateurNet.h"
#include "model/tables/TableAmb_GenreEtablissement.h"

namespace vsm {

namespace {

// Finds the kind of that origin, else of that label (giving it the origin),
// else creates it when allowed; 0 when there is none.
uint32_t TrouverOuCreer(TXiGenreEtablissement& AGenres, TypeOrigineCreationGenreEtablissement AOrigine,
                        const QString& ALibelle, bool ASansCreation) {
    try {
        TypeGenreEtablissement cle;
        cle.OrigineCreation = AOrigine;
        uint32_t numero = AGenres.IndexOrigineCreation()->ChercherPremier(cle);
        if (numero != 0)
            return numero;
        cle.Libelle = ALibelle;
        numero = AGenres.IndexLibelle()->ChercherPremier(cle);
        if (numero == 0 && !ASansCreation) {
            TypeGenreEtablissement g;
            AGenres.InitialiserArticle(g);
            g.OrigineCreation = AOrigine;
            g.Libelle = ALibelle;
            return AGenres.Creer(g);
        }
        if (numero != 0) {
            TypeGenreEtablissement g;
            AGenres.LireArticle(numero, g);
            g.OrigineCreation = AOrigine;
            AGenres.Modifier(numero, g);
        }
        return numero;
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Genre d'établissement %1 : %2").arg(ALibelle, e.Message()));
        return 0;
    }
}

TXiGenreEtablissement* Genres(TBaseXiAmb* ABase) {
    return ABase ? static_cast<TXiGenreEtablissement*>(TableNetDansBase<TXiGenreEtablissement>(ABase)) : nullptr;
}

} // namespace

void TGestionnaireArticlesInitiauxGenreEtablissement::Initialiser(bool ASansCreation) {
    if (TXiGenreEtablissement* genres = Genres(BaseXiAmb()))
        genres->SetNumeroGenreVide(TrouverOuCreer(*genres, OCGE_Vide, QString(), ASansCreation));
}

void TGestionnaireArticlesInitiauxGenreEtablissement::DeclarerArticlesParDefaut(bool ASansCreation) {
    if (TXiGenreEtablissement* genres = Genres(BaseXiAmb())) {
        TrouverOuCreer(*genres, OCGE_Pre_College, ChargerChaineRessource(NetTableAmb_GenreEtablissement_RS_College),
                       ASansCreation);
        TrouverOuCreer(*genres, OCGE_Pre_Lycee, ChargerChaineRessource(NetTableAmb_GenreEtablissement_RS_Lycee),
                       ASansCreation);
    }
}

} // namespace vsm
