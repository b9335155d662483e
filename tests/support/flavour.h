#pragma once
// The program whose platform rules this test program is linked with, as its build names it
// (ORDA_TEST_SIXTEEN_BIT), so that a test can check the rules themselves against it.

#ifndef ORDA_TEST_SIXTEEN_BIT
#error "test programs are built with ORDA_TEST_SIXTEEN_BIT set to 1 (ordavine) or 0 (ordawin)"
#endif

inline constexpr bool sixteenBitFlavour = ORDA_TEST_SIXTEEN_BIT != 0;
inline constexpr const char* flavourName = sixteenBitFlavour ? "ordavine" : "ordawin";
