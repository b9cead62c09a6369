/*
 * Holds the panel's texts as compile-time pairs, Persian first and English second, for input
 * checks, waiting, the outcomes of requests and signing out. The order inside a pair matters: both
 * halves are written as string literals, so swapped ones would still compile. Being inline
 * constexpr, each pair is one object shared by all the files that include the header.
 */
#pragma once
// What the account panel tells the player, in Persian and English. The texts keep their
// leading and trailing spaces.

#include "services/text_language.h"

namespace game::account_messages {

using services::LocalText;

inline constexpr LocalText kFillAll{"لطفا همه بخش ها را پر کنید", "please fill in all required fields"};
inline constexpr LocalText kPasswordsDiffer{"پسورد ها با هم یکسان نیستند", "those passwords didn't match"};
inline constexpr LocalText kChecking{"درحال بررسی...", "...Please wait"};
inline constexpr LocalText kServerError{"خطا ! لطفا بعدا تلاش کنید", "Server error!"};
inline constexpr LocalText kUserNameTaken{"این نام کاربری قبلا انتخاب شده است", "The username already exists!"};
inline constexpr LocalText kEmailTaken{"این ایمیل قبلا ثبت نام شده است", "The email already exists!"};
// The Persian also asks whether the email was entered correctly; the English only reports an
// error.
inline constexpr LocalText kCodeNotSent{"مشکل در ارسال کد ایا ایمیل خود را به درستی وارد کردید؟", "Error!"};
inline constexpr LocalText kCodeSent{" کد ارسال شد لطفا پوشه هرزنامه یا اسپم را هم چک کنید", "code has been sent"};
inline constexpr LocalText kWrongCode{"کد وارد شده اشتباه است", "wrong code!"};
inline constexpr LocalText kSignedUp{"ثبت نام شما با موفقیت انجام شد", "you have successfully signed up"};
inline constexpr LocalText kSignUpFailed{"ثبت نام شما ناموفق بود لطفا دوباره امتحان کنید", "error in sign up! please try again"};
// Same Persian as kChecking, but the English ends in a space, so the two pairs are not
// interchangeable in an exact comparison.
inline constexpr LocalText kSigningIn{"درحال بررسی...", "...Please wait "};
inline constexpr LocalText kWrongPassword{"پسورد اشتباه است", " wrong password! "};
// The Persian is the same as in kNoSuchEmail; only the English tells a missing user name from a
// missing email.
inline constexpr LocalText kNoSuchUser{"کاربر موجود نمیباشد", "The username does not exist"};
inline constexpr LocalText kSignedIn{"ورود شما موفقیت آمیز انجام شد", "you have successfully signed in"};
inline constexpr LocalText kRecovering{"در حال بررسی...", "... Please wait"};
inline constexpr LocalText kNoSuchEmail{"کاربر موجود نمیباشد", "The email does not exist"};
// The Persian goes further than the English: it asks the player to look in the spam folder and
// then enter the password in the sign-in section.
inline constexpr LocalText kPasswordSent{
    " پسورد به ایمیل شما ارسال شد لطفا پوشه اسپم یا هرزنامه را هم چک کنید و پسورد صحیح را در بخش ورود وارد کنید",
    "The password has been sent to your email"};
inline constexpr LocalText kSignOutFirst{"جهت ثبت نام بعنوان کاربر جدید میبایست ابتدا خروج از حساب را بزنید",
                                         "please sign out then sign up !"};
inline constexpr LocalText kProgressWillGo{"توجه: بعد از ثبت نام کلیه اطلاعات فعلی شما پاک خواهد شد",
                                           "? Attention ! signing out will erase all information , are you sure "};
inline constexpr LocalText kSignedOut{"خروج با موفقیت صورت گرفت", "you have successfully signed out"};

// The caption of the sign-in/sign-out button, with its font size.
inline constexpr LocalText kSignIn{"ورود", "Sign In"};
inline constexpr int kSignInFontSize = 18;
inline constexpr LocalText kSignOut{"خروج از حساب فعلی", "Sign Out"};
// Belongs with kSignOut, whose longer caption has the smaller size. Change caption and size
// together when the button switches.
inline constexpr int kSignOutFontSize = 13;

}  // namespace game::account_messages
