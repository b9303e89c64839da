#pragma once
// The stored forms of the audience of the news items
// (model/stored/decl/Internet.toml). A member of an audience is stored as a
// kind and an ident, taken in the table the base associates with the kind.

#include "model/stored/decl/Internet.h"

namespace vsm {

// A member of a news item's or an event's audience, one way or the other
// (ALecture: ident to number): of an admitted kind, the member in the table
// of that kind, 0 being an error; of another kind, 0 and no error.
uint32_t ConvertirPublicInternet(const TNetXi& ANet, bool ALecture, TypeGenreInternetPublic AGenre, bool AAdmis,
                                 uint32_t AValeur, IPtr<IErreur>& AErreur);
// The same when reading a grades file before 12, where inspectors and staff
// members are named by their old idents: those first go through the base's
// translators "AgentKorEnInspecteurPedagogique" and "AgentKorEnPersonnel"
// (0 when there is no such translation).
uint32_t LirePublicInternetKORAvant12(const TNetXi& ANet, TypeGenreInternetPublic AGenre, bool AAdmis, uint32_t AIdent,
                                      IPtr<IErreur>& AErreur);

inline constexpr char16_t NomTranslateurAgentKorEnInspecteurPedagogique[] = u"AgentKorEnInspecteurPedagogique";

class TNetInternetRelationActualitePublic : public TNetInternetRelationActualitePublic_Base {
public:
    using TNetInternetRelationActualitePublic_Base::TNetInternetRelationActualitePublic_Base;

protected:
    void CompleterLecture(const TypeNetInternetRelationActualitePublic& ASource,
                          TypeInternetRelationActualitePublic& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
    void CompleterEcriture(const TypeInternetRelationActualitePublic& ASource,
                           TypeNetInternetRelationActualitePublic& ADestination, IPtr<IErreur>& AErreur,
                           uint8_t AGenre) override;
};

class TNetInternetRelationActualitePublicKORAvant12_0_0
    : public TNetInternetRelationActualitePublicKORAvant12_0_0_Base {
public:
    using TNetInternetRelationActualitePublicKORAvant12_0_0_Base::
        TNetInternetRelationActualitePublicKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetInternetRelationActualitePublicKORAvant12_0_0& ASource,
                          TypeInternetRelationActualitePublic& ADestination, IPtr<IErreur>& AErreur,
                          uint8_t AGenre) override;
};

} // namespace vsm
