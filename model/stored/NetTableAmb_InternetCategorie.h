#pragma once
// The stored forms of the news categories and their four built-in categories
// (model/stored/decl/Internet.toml).

#include "core/journal/ChainesRessources.h"
#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/Internet.h"

namespace vsm {

// Grades files before 20: the origin comes from the stored default name.
class TNetInternetCategorieKORAvantAmberon : public TNetInternetCategorieKORAvantAmberon_Base {
public:
    using TNetInternetCategorieKORAvantAmberon_Base::TNetInternetCategorieKORAvantAmberon_Base;

    // The built-in category a default name designates (case ignored); the
    // user's otherwise.
    static TypeOrigineCreationInternetCategorie OrigineDuNomParDefaut(const QString& ANom);

protected:
    void CompleterLecture(const TypeNetInternetCategorieKORAvantAmberon& ASource, TypeInternetCategorie& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

inline constexpr TChaineRessource NetTableAmb_InternetCategorie_RS_Sorties{"NetTableAmb_InternetCategorie_RS_Sorties",
                                                                           u"Sorties"};
inline constexpr TChaineRessource NetTableAmb_InternetCategorie_RS_Sports{"NetTableAmb_InternetCategorie_RS_Sports",
                                                                          u"Sports"};
inline constexpr TChaineRessource NetTableAmb_InternetCategorie_RS_Arts{"NetTableAmb_InternetCategorie_RS_Arts",
                                                                        u"Arts"};
inline constexpr TChaineRessource NetTableAmb_InternetCategorie_RS_Divers{"NetTableAmb_InternetCategorie_RS_Divers",
                                                                          u"Divers"};

// The four built-in categories: each found by its origin, else (unless
// nothing may be created) by its name and then given its origin, else made
// published and with answers. The program ships no picture for them, so none
// is given one.
class TGestionnaireArticlesInitiauxInternetCategorie : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

} // namespace vsm
