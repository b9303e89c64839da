#pragma once
// The stored forms of the web space's news items
// (model/stored/decl/Internet.toml). The kind of answer is stored widened to
// 32 bits and read back from its low byte.

#include "model/stored/decl/Internet.h"

namespace vsm {

class TNetInternetInfosDiverses : public TNetInternetInfosDiverses_Base {
public:
    using TNetInternetInfosDiverses_Base::TNetInternetInfosDiverses_Base;

protected:
    void CompleterLecture(const TypeNetInternetInfosDiverses& ASource, TypeInternetInfosDiverses& ADestination,
                          IPtr<IErreur>& AErreur, uint8_t AGenre) override;
    void CompleterEcriture(const TypeInternetInfosDiverses& ASource, TypeNetInternetInfosDiverses& ADestination,
                           IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

// Grades files before 12: the question's text comes from the texts table.
class TNetInternetInfosDiversesKORAvant12_0_0 : public TNetInternetInfosDiversesKORAvant12_0_0_Base {
public:
    using TNetInternetInfosDiversesKORAvant12_0_0_Base::TNetInternetInfosDiversesKORAvant12_0_0_Base;

protected:
    void CompleterLecture(const TypeNetInternetInfosDiversesKORAvant12_0_0& ASource,
                          TypeInternetInfosDiverses& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

class TNetInternetInfosDiversesAmberonAvant21_0_0 : public TNetInternetInfosDiversesAmberonAvant21_0_0_Base {
public:
    using TNetInternetInfosDiversesAmberonAvant21_0_0_Base::TNetInternetInfosDiversesAmberonAvant21_0_0_Base;

protected:
    void CompleterLecture(const TypeNetInternetInfosDiversesAmberonAvant21_0_0& ASource,
                          TypeInternetInfosDiverses& ADestination, IPtr<IErreur>& AErreur, uint8_t AGenre) override;
};

} // namespace vsm
