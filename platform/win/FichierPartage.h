#pragma once
// Files opened with an access and a sharing mode, as the original platform
// opens them. The sharing modes are kept with advisory locks on bytes far
// beyond any real file size, taken on the open file itself, so that they hold
// between processes and between two opens in one process: an open is refused
// (ViolationPartage) when it asks for an access that an earlier open does not
// share, or refuses to share an access that an earlier open holds.
// Only files opened through this class see these modes.

#include <QtCore/QString>

#include <cstdint>

namespace vsm::win {

// Open modes of the component library's file streams.
inline constexpr uint16_t fmCreate = 0xFF00; // create or empty; read and write
inline constexpr uint16_t fmOpenRead = 0x0000;
inline constexpr uint16_t fmOpenWrite = 0x0001;
inline constexpr uint16_t fmOpenReadWrite = 0x0002;
inline constexpr uint16_t fmShareCompat = 0x0000; // shares nothing
inline constexpr uint16_t fmShareExclusive = 0x0010;
inline constexpr uint16_t fmShareDenyWrite = 0x0020;
inline constexpr uint16_t fmShareDenyRead = 0x0030;
inline constexpr uint16_t fmShareDenyNone = 0x0040;

class TFichierPartage {
public:
    TFichierPartage() = default;
    ~TFichierPartage();
    TFichierPartage(const TFichierPartage&) = delete;
    TFichierPartage& operator=(const TFichierPartage&) = delete;

    // False on failure: ViolationPartage() tells a sharing conflict, Erreur()
    // the system's error number otherwise. fmCreate empties the file only once
    // the sharing check has passed.
    bool Ouvrir(const QString& AChemin, uint16_t AMode);
    void Fermer();

    bool Ouvert() const { return FFd >= 0; }
    int Descripteur() const { return FFd; }
    int Erreur() const { return FErreur; }
    bool ViolationPartage() const { return FViolation; }
    bool PeutLire() const { return FLecture; }
    bool PeutEcrire() const { return FEcriture; }

private:
    int FFd = -1;
    int FFdVerrous = -1;
    int FErreur = 0;
    bool FViolation = false;
    bool FLecture = false;
    bool FEcriture = false;
};

} // namespace vsm::win
