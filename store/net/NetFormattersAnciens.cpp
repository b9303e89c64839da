#include "store/net/NetFormattersAnciens.h"

#include "core/meta/EncodageChaines.h"
#include "core/meta/Flux.h"
#include "store/net/NetDatabaseFormatter.h"

namespace vsm {

namespace {

// Reads ATaille bytes at AOffset and puts the position back.
bool LireOctets(TFlux* AFlux, int64_t AOffset, uint8_t* AOctets, int64_t ATaille) {
    if (!AFlux)
        return false;
    const int64_t position = AFlux->Position();
    bool lu = false;
    try {
        lu = AFlux->Seek(AOffset, TypeOrigineFlux::soDebut) == AOffset && AFlux->Read(AOctets, ATaille) == ATaille;
    } catch (const std::exception&) {
        lu = false;
    }
    AFlux->SetPosition(position);
    return lu;
}

const TClasseNetFormatterAncien* Ancienne(const TClasseNetFormatter* AClasse) {
    return static_cast<const TClasseNetFormatterAncien*>(AClasse);
}

} // namespace

namespace anciens {

bool LireMots(TFlux* AFlux, int64_t AOffset, uint16_t* AMots, int ANombre) {
    uint8_t octets[16];
    if (ANombre > 8 || !LireOctets(AFlux, AOffset, octets, 2 * ANombre))
        return false;
    for (int i = 0; i < ANombre; ++i)
        AMots[i] = uint16_t(octets[2 * i] | octets[2 * i + 1] << 8);
    return true;
}

bool TestAncienneVersion(TFlux* AFlux, int64_t AOffset, bool ACinquiemeNonNul) {
    uint16_t w[5];
    if (!LireMots(AFlux, AOffset, w, 5))
        return false;
    return w[0] <= 10 && w[1] == 0 && w[2] < 100 && w[3] < 100 && (ACinquiemeNonNul ? w[4] != 0 : w[4] == 0);
}

bool VersionQuatreMots(TFlux* AFlux, int64_t AOffset, TypeVersion& AVersion) {
    uint16_t w[4];
    if (!LireMots(AFlux, AOffset, w, 4))
        return false;
    AVersion = TypeVersion({uint8_t(w[0]), uint8_t(w[1]), uint8_t(w[2]), uint8_t(w[3])}, QString());
    return true;
}

bool VersionBloc(TFlux* AFlux, int64_t AOffset, TypeVersion& AVersion) {
    uint8_t bloc[272];
    if (!LireOctets(AFlux, AOffset, bloc, sizeof bloc))
        return false;
    AVersion = LireVersionOctets(bloc);
    return true;
}

} // namespace anciens

int32_t TNetFormatterAncien::LireVersion(TypeVersion& AVersion, uint8_t& AGenreProduit) {
    const TClasseNetFormatterAncien* classe = Ancienne(Classe());
    AGenreProduit = classe->Genre;
    AVersion = TypeVersion();
    const int64_t position = Flux()->Position();
    const bool lu = classe->Version && classe->Version(Flux(), AVersion);
    Flux()->SetPosition(position);
    if (!lu) {
        AVersion = TypeVersion();
        return -1;
    }
    return 1;
}

TNetFormatter* TNetFormatterAncien::CreerSurFichierClasse(const TClasseNetFormatter* AClasse,
                                                          IFichierNetBase* AFichier) {
    return Creer<TNetFormatterAncien>(AClasse, AFichier);
}

TNetFormatter* TNetFormatterAncien::CreerSurFormatterClasse(const TClasseNetFormatter* AClasse,
                                                            IBinaryFormatter* AFormatter) {
    return Creer<TNetFormatterAncien>(AClasse, AFormatter);
}

bool TNetFormatterAncien::SaitLireClasse(const TClasseNetFormatter* AClasse, uint16_t ASignature, const QString&,
                                         IBinaryFormatter* AFormatter) {
    const TClasseNetFormatterAncien* classe = Ancienne(AClasse);
    return classe->Accepte && classe->Accepte(ASignature, AFormatter ? AFormatter->Flux() : nullptr);
}

uint8_t TNetFormatterAncien::GenreProduitClasse(const TClasseNetFormatter* AClasse) { return Ancienne(AClasse)->Genre; }

const TEncodageChaines* TNetFormatterAncien::EncodageClasse(const TClasseNetFormatter*) { return EncodageAnsi(); }

} // namespace vsm
