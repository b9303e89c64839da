#include "model/tables/TableAmb_Authentifiant.h"

#include "core/crypto/ChiffrementOrvandel.h"
#include "platform/rtl/DateTime.h"

namespace vsm {

uint32_t TXiAuthentifiant::ChercherAuthentifiant(const TypeLoginChiffre& ALogin,
                                                 TypeGenreAuthentifiant AGenreAuthentifiant,
                                                 TypeGenreConnexion AGenreConnexion) const {
    TypeAuthentifiant cle;
    cle.Login = ALogin;
    cle.GenreAuthentifiant = AGenreAuthentifiant;
    cle.GenreConnexion = AGenreConnexion;
    return IndexLogin()->ChercherPremier(cle, 3);
}

uint32_t TXiAuthentifiant::ChercherParLogin(const TypeLoginChiffre& ALogin, TypeGenreAuthentifiant AGenreAuthentifiant,
                                            TypeGenreConnexion AGenreConnexion) const {
    const uint32_t n = ChercherAuthentifiant(ALogin, AGenreAuthentifiant, AGenreConnexion);
    if (n == 0 || ALogin.FModeComparaison == (NORM_IGNORECASE | NORM_IGNORENONSPACE))
        return n;
    return Contenu(n)->Login.MemeValeurQue(ALogin) ? n : 0;
}

void TXiAuthentifiant::InitialiserAuthentifiant(TypeGenreConnexion AGenreConnexion,
                                                TypeGenreAuthentifiant AGenreAuthentifiant,
                                                TypeAuthentifiant& AArticle) {
    InitialiserArticleVide(AArticle);
    AArticle.GenreConnexion = AGenreConnexion;
    AArticle.GenreAuthentifiant = AGenreAuthentifiant;
}

void TXiAuthentifiant::InitialiserAuthentifiantENT(TypeGenreConnexion AGenreConnexion, TypeAuthentifiant& AArticle) {
    InitialiserAuthentifiant(AGenreConnexion, GAut_ENT, AArticle);
}

void TXiAuthentifiant::InitialiserArticleVide(TypeAuthentifiant& AArticle) {
    TXiAuthentifiant_Base::InitialiserArticleVide(AArticle);
    AArticle.MasquerMDP = false;
    AArticle.Login.SetEnClair(QString());
    AArticle.MotDePasse.SetEnClair(QString());
    AArticle.GenreModifMDP = TMMDP_Initialisation;
    AArticle.DateModifMDP = Now();
}

} // namespace vsm
